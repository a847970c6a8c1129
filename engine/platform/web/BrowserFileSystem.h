#pragma once
// BrowserFileSystem: the settings' files in a web page. emscripten's file calls work on a folder kept in memory
// that the page fills from the browser's IndexedDB before the game starts (web/page.js mounts it); each
// write's last step (syncDirectory) hands the folder back to IndexedDB, and keeps a copy in the browser's
// local storage until IndexedDB has it, so a tab closed during the store loses nothing: the next start (this
// class's construction, before the settings are read) puts that copy back.
#include "engine/platform/PosixFileSystem.h"

namespace eng {

class BrowserFileSystem : public PosixFileSystem {
 public:
  BrowserFileSystem();
  bool syncDirectory(const std::string& path) override;
  // emscripten's folder in memory has no hard links: the second name is a copy of the file.
  bool link(const std::string& from, const std::string& to) override;
};

}  // namespace eng
