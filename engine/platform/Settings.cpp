#include "engine/platform/Settings.h"

#include <cstdlib>

#include <nlohmann/json.hpp>

#include "engine/content/WholeNumber.h"
#include "engine/core/Log.h"
#include "engine/platform/PosixFileSystem.h"

namespace eng {
namespace {

bool isAbsolute(const char* path) { return path && path[0] == '/'; }

// A stored value must be a whole number that fits an int; anything else is a damaged entry.
bool readInt(const nlohmann::json& value, int& out) {
  auto whole = wholeNumber<int>(value, false);
  if (whole) out = *whole;
  return whole.has_value();
}

}  // namespace

Settings::Settings(std::string dataDir, std::shared_ptr<FileSystem> files)
    : files_(files ? std::move(files) : std::make_shared<PosixFileSystem>()),
      dataDir_(dataDir.empty() ? defaultDataDir() : std::move(dataDir)) {
  if (dataDir_.empty()) {
    Log::warning("settings: no data folder (neither XDG_DATA_HOME nor HOME is set); settings last for this run only");
    return;
  }
  filePath_ = dataDir_ + "/" + kFileName;
  load();
}

Settings::~Settings() = default;

std::string Settings::defaultDataDir() {
  const char* xdg = std::getenv("XDG_DATA_HOME");
  if (isAbsolute(xdg)) return std::string(xdg) + "/vetgame";
  const char* home = std::getenv("HOME");
  if (isAbsolute(home)) return std::string(home) + "/.local/share/vetgame";
  return "";
}

int Settings::get(const std::string& key, int defaultValue) const {
  auto it = values_.find(key);
  return it == values_.end() ? defaultValue : it->second;
}

bool Settings::has(const std::string& key) const { return values_.count(key) != 0; }

void Settings::set(const std::string& key, int value) {
  values_[key] = value;
  if (filePath_.empty()) return;
  if (!save()) Log::warning("settings: could not write " + filePath_ + "; \"" + key + "\" is kept for this run only");
}

void Settings::load() {
  std::string text;
  switch (files_->readFile(filePath_, text)) {
    case FileSystem::ReadResult::Missing: return;
    case FileSystem::ReadResult::Failed:
      Log::warning("settings: cannot read " + filePath_ + "; starting with no stored settings");
      return;
    case FileSystem::ReadResult::Ok: break;
  }
  nlohmann::json root = nlohmann::json::parse(text, nullptr, /*allow_exceptions=*/false);
  if (root.is_discarded() || !root.is_object()) {
    Log::warning("settings: " + filePath_ + " is damaged; starting with no stored settings");
    return;
  }
  for (auto& [key, value] : root.items()) {
    int number = 0;
    if (readInt(value, number)) values_[key] = number;
    else Log::warning("settings: dropping damaged entry \"" + key + "\" in " + filePath_);
  }
}

bool Settings::save() {
  if (!files_->makeDirectories(dataDir_)) return false;
  nlohmann::json root = nlohmann::json::object();
  for (auto& [key, value] : values_) root[key] = value;
  const std::string text = root.dump(2) + "\n";
  const std::string temp = filePath_ + ".tmp";

  int file = files_->openForWrite(temp);
  if (file < 0) return false;
  bool written = files_->write(file, text) && files_->sync(file);
  bool closed = files_->close(file);
  // Only a complete, flushed copy may replace the old file.
  if (!written || !closed) return false;
  if (!files_->rename(temp, filePath_)) return false;
  // The rename is only durable once the folder's entry is on disk.
  return files_->syncDirectory(dataDir_);
}

}  // namespace eng
