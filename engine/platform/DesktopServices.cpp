/*
 * Builds the desktop objects behind the Device and FileSystem interfaces; the quit callback is
 * attached after construction, because the DesktopDevice constructor does not take one.
 */
#include "engine/platform/DesktopDevice.h"
#include "engine/platform/PosixFileSystem.h"
#include "engine/platform/SystemServices.h"

namespace eng {

std::unique_ptr<Device> makeSystemDevice(bool headless, const std::string& applicationId, std::function<void()> onQuit) {
  auto device = std::make_unique<DesktopDevice>(headless, applicationId);
  device->setQuitHandler(std::move(onQuit));
  return device;
}

std::shared_ptr<FileSystem> makeSystemFileSystem() { return std::make_shared<PosixFileSystem>(); }

}  // namespace eng
