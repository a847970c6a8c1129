/*
 * Supplies the system device and file system through their browser implementations; callers
 * receive them as the base types and own what they get.
 */
#include "engine/platform/SystemServices.h"
#include "engine/platform/web/BrowserDevice.h"
#include "engine/platform/web/BrowserFileSystem.h"

namespace eng {

std::unique_ptr<Device> makeSystemDevice(bool headless, const std::string& applicationId, std::function<void()> onQuit) {
  return std::make_unique<BrowserDevice>(headless, applicationId, std::move(onQuit));
}

std::shared_ptr<FileSystem> makeSystemFileSystem() { return std::make_shared<BrowserFileSystem>(); }

}  // namespace eng
