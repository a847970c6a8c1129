#pragma once
// The services of the system the game runs on, chosen when it is built: the desktop's (DesktopServices.cpp:
// DesktopDevice, the operating system's files) or the browser's (web/BrowserServices.cpp).
#include <functional>
#include <memory>
#include <string>

namespace eng {

class Device;
class FileSystem;

// The device; `onQuit` runs when the game asks to end.
std::unique_ptr<Device> makeSystemDevice(bool headless, const std::string& applicationId, std::function<void()> onQuit);
// Where stored settings live.
std::shared_ptr<FileSystem> makeSystemFileSystem();

}  // namespace eng
