#include "engine/platform/web/BrowserFileSystem.h"

#include <emscripten.h>

namespace eng {
namespace {

// The browser's IndexedDB stores asynchronously, and a tab closed before a store has finished loses it. So each
// write's folder is also kept, at once, under this key of the browser's local storage (written synchronously,
// kept by the browser whatever becomes of the tab) until a store has carried it into IndexedDB; the next start
// puts a copy still kept there back into the folder.
constexpr const char* kUnstoredKey = "vetgame-unstored-settings";

// One store at a time: a write during a store asks for one more after it, which then carries every change.
EM_JS(void, browserStore, (const char* folder, const char* unstoredKey), {
  const key = UTF8ToString(unstoredKey);
  const dir = UTF8ToString(folder);
  try {
    const files = {};
    for (const name of FS.readdir(dir)) {
      const path = dir + "/" + name;
      if (!FS.isFile(FS.stat(path).mode)) continue;
      let bytes = "";
      for (const byte of FS.readFile(path)) bytes += String.fromCharCode(byte);
      files[path] = bytes;
    }
    localStorage.setItem(key, JSON.stringify(files));
  } catch (error) {
    console.warn("settings: no copy of them until the browser has stored them: " + error);
    try { localStorage.removeItem(key); } catch (ignored) {}
  }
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
    if (!error) try { localStorage.removeItem(key); } catch (ignored) {}
  };
  FS.syncfs(false, done);
});

// The files of a write that had not reached IndexedDB when the tab went, back in their folder; the folder's
// name (for the store that follows) into FOLDER, "" when there were none.
EM_JS(void, browserRestoreUnstored, (const char* unstoredKey, char* folder, int size), {
  stringToUTF8("", folder, size);
  let files = null;
  try { files = JSON.parse(localStorage.getItem(UTF8ToString(unstoredKey)) || "null"); } catch (error) {}
  if (!files || typeof files !== "object") return;
  for (const path of Object.keys(files)) {
    const bytes = String(files[path]);
    const dir = path.slice(0, path.lastIndexOf("/"));
    try {
      FS.mkdirTree(dir);
      FS.writeFile(path, Uint8Array.from(bytes, (c) => c.charCodeAt(0)));
      stringToUTF8(dir, folder, size);
    } catch (error) {
      console.warn("settings: " + path + " could not be put back: " + error);
    }
  }
  console.info("settings: the last write, which the browser had not stored when the page went, is back");
});

}  // namespace

BrowserFileSystem::BrowserFileSystem() {
  char folder[512];
  browserRestoreUnstored(kUnstoredKey, folder, sizeof folder);
  if (folder[0] != '\0') browserStore(folder, kUnstoredKey);
}

// The folder in memory has nothing to flush; the browser's store is the disk here.
bool BrowserFileSystem::syncDirectory(const std::string& path) {
  browserStore(path.c_str(), kUnstoredKey);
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
