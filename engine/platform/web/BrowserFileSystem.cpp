#include "engine/platform/web/BrowserFileSystem.h"

#include <emscripten.h>

namespace eng {
namespace {

// One store at a time: a write during a store asks for one more after it, which then carries every change.
EM_JS(void, browserStore, (), {
  if (Module.storing) {
    Module.storeAgain = true;
    return;
  }
  Module.storing = true;
  const done = (error) => {
    if (error) console.warn("settings: the browser did not store them: " + error);
    if (Module.storeAgain) {
      Module.storeAgain = false;
      FS.syncfs(false, done);
      return;
    }
    Module.storing = false;
  };
  FS.syncfs(false, done);
});

}  // namespace

// The folder in memory has nothing to flush; the browser's store is the disk here.
bool BrowserFileSystem::syncDirectory(const std::string&) {
  browserStore();
  return true;
}

bool BrowserFileSystem::link(const std::string& from, const std::string& to) {
  std::string contents;
  if (readFile(from, contents) != ReadResult::Ok) return false;
  const int file = openForWrite(to);
  if (file < 0) return false;
  const bool written = write(file, contents);
  return close(file) && written;
}

}  // namespace eng
