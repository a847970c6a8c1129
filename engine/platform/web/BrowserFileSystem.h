#pragma once
// BrowserFileSystem: the settings' files in a web page. emscripten's file calls work on a folder kept in memory
// that the page fills from the browser's IndexedDB before the game starts (web/shell.js mounts it); each
// write's last step (syncDirectory) hands the folder back to IndexedDB, so a closed tab loses nothing.
#include "engine/platform/PosixFileSystem.h"

namespace eng {

class BrowserFileSystem : public PosixFileSystem {
 public:
  bool syncDirectory(const std::string& path) override;
  // emscripten's folder in memory has no hard links: the second name is a copy of the file.
  bool link(const std::string& from, const std::string& to) override;
};

}  // namespace eng
