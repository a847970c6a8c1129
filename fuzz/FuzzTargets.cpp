/*
 * Feeds raw bytes to the scene, script, clip, settings, picture and advert readers through
 * functions of one signature, which targets() lists by name. Readers of text get the bytes as a
 * string, readers of a path get a file in a scratch folder, and the settings reader gets a file
 * system held in memory. The scene, list and clip entries catch ContentError and nothing else, so
 * another exception would reach the caller. setContentDir() changes the folders that the scene and
 * clip entries look up on each run.
 */
#include "fuzz/FuzzTargets.h"

#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string_view>

#include "engine/anim/AnimationClip.h"
#include "engine/content/Assets.h"
#include "engine/content/ContentError.h"
#include "engine/content/SceneLoader.h"
#include "engine/core/Log.h"
#include "engine/platform/FileSystem.h"
#include "engine/platform/Settings.h"
#include "engine/render/Texture.h"
#include "engine/script/ScriptParser.h"
#include "game/ads/IconAd.h"

namespace fuzz {
namespace {

// Returned by reference so that setContentDir() can assign to it; the static is built on first
// use.
std::string& contentDir() {
  static std::string dir = "content";
  return dir;
}
std::string& testContentDir() {
  static std::string dir;
  return dir;
}

// The explicit size keeps zero bytes inside the input and means the data needs no terminator.
std::string text(const std::uint8_t* data, std::size_t size) {
  return std::string(reinterpret_cast<const char*>(data), size);
}

// A scratch folder of this process, for the readers that take a path.
const std::string& scratch() {
  // The lambda runs once, so each input reuses the same folder. mkdtemp writes the final name over
  // the X characters in place, which is why it gets the string's own buffer.
  static const std::string dir = [] {
    std::string pattern = (std::filesystem::temp_directory_path() / "vetgame-fuzz-XXXXXX").string();
    if (!mkdtemp(pattern.data())) std::abort();
    return pattern;
  }();
  return dir;
}

void writeFile(const std::string& path, const std::uint8_t* data, std::size_t size) {
  // The temporary stream is closed at the end of this statement, so the file is complete before a
  // reader opens it. Opening it also empties what the previous input left.
  std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
}

void sceneFile(const std::uint8_t* data, std::size_t size) {
  eng::Assets assets(contentDir(), testContentDir());
  try {
    eng::SceneLoader::fromText(assets, text(data, size), "fuzz.json", "Fuzz");
  } catch (const eng::ContentError&) {
  }
}

// The scene list and the layer lists: the first byte chooses which file the rest is.
void contentLists(const std::uint8_t* data, std::size_t size) {
  // Without a first byte there is nothing to choose by, and size - 1 would wrap round to a huge
  // length.
  if (size == 0) return;
  const std::string dir = scratch() + "/lists";
  std::filesystem::create_directories(dir);
  // An even byte means the scene list, an odd one the layers: the byte 2 followed by "[]" writes
  // "[]" to scenes.json.
  const bool sceneList = data[0] % 2 == 0;
  writeFile(dir + (sceneList ? "/scenes.json" : "/layers.json"), data + 1, size - 1);
  try {
    if (sceneList) eng::SceneLoader::readSceneList(dir);
    else eng::SceneLoader::readLayers(dir);
  } catch (const eng::ContentError&) {
  }
}

void playScript(const std::uint8_t* data, std::size_t size) { eng::ScriptParser::parse(text(data, size), "fuzz.play"); }

void animClip(const std::uint8_t* data, std::size_t size) {
  eng::Assets assets(contentDir(), testContentDir());
  try {
    // parseJson() is called inside the try as well, so a ContentError for malformed JSON ends here
    // like one for a bad clip.
    eng::AnimationClip::fromJson(assets, eng::SceneLoader::parseJson(text(data, size), "fuzz.json"), "fuzz.json");
  } catch (const eng::ContentError&) {
  }
}

// Stored settings as the game reads them at start-up, from bytes instead of the disk.
class BytesFile : public eng::FileSystem {
 public:
  explicit BytesFile(std::string bytes) : bytes_(std::move(bytes)) {}
  ReadResult readFile(const std::string& path, std::string& contents) override {
    // The backup is reported missing, so the input is offered only as the main file; other paths
    // all give the same bytes.
    if (path.ends_with(".bak")) return ReadResult::Missing;
    contents = bytes_;
    return ReadResult::Ok;
  }
  bool makeDirectories(const std::string&) override { return false; }  // nothing is ever written
  int openForWrite(const std::string&) override { return -1; }
  bool write(int, std::string_view) override { return false; }
  bool sync(int) override { return false; }
  bool close(int) override { return false; }
  bool rename(const std::string&, const std::string&) override { return false; }
  bool syncDirectory(const std::string&) override { return false; }
  bool link(const std::string&, const std::string&) override { return false; }
  bool remove(const std::string&) override { return false; }

 private:
  std::string bytes_;
};

void settingsFile(const std::uint8_t* data, std::size_t size) {
  // The folder need not exist, as BytesFile looks at nothing in a path but a ".bak" ending.
  eng::Settings settings("/nonexistent-fuzz", std::make_shared<BytesFile>(text(data, size)));
  settings.get("ConsentSet");
}

// A picture file: the first byte chooses PNG or SVG (the loaders go by the file's extension).
void picture(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return;
  // The choosing byte is not part of the picture: the file starts with the second byte.
  const std::string file = scratch() + (data[0] % 2 == 0 ? "/picture.png" : "/picture.svg");
  writeFile(file, data + 1, size - 1);
  std::string error;
  eng::Texture::fromFile(file, error);
}

// The cross-promotion server's reply, and a downloaded icon picture as the fetcher decodes it.
void advertList(const std::uint8_t* data, std::size_t size) { vet::IconAd::ParseList(text(data, size)); }

void iconPicture(const std::uint8_t* data, std::size_t size) {
  std::string error;
  eng::Texture::fromPngBytes(std::string_view(reinterpret_cast<const char*>(data), size), 1024, error);
}

}  // namespace

// The table is static, so a pointer from find() stays valid between inputs; the fuzz executable
// looks its target up once and keeps it.
const std::vector<Target>& targets() {
  static const std::vector<Target> all = {
      {"scene_file", &sceneFile},     {"content_lists", &contentLists}, {"play_script", &playScript},
      {"anim_clip", &animClip},       {"settings_file", &settingsFile}, {"picture", &picture},
      {"advert_list", &advertList},   {"icon_picture", &iconPicture},
  };
  return all;
}

// An unknown name gives nullptr, which the caller has to check before running the entry.
const Target* find(const std::string& name) {
  for (const Target& t : targets())
    if (t.name == name) return &t;
  return nullptr;
}

void setContentDir(const std::string& dir, const std::string& testDir) {
  contentDir() = dir;
  testContentDir() = testDir;
}

}  // namespace fuzz
