#include "engine/platform/Settings.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <optional>
#include <string_view>
#include <utility>

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/platform/FileSystem.h"
#include "engine/platform/SystemServices.h"

namespace eng {
namespace {

bool isAbsolute(const char* path) { return path && path[0] == '/'; }

// What one settings file holds: its sound entries, and whether anything in it was damaged.
struct FileContents {
  FileSystem::ReadResult result = FileSystem::ReadResult::Missing;
  std::map<std::string, int> values;
  bool damaged = false;
};

// Reads the top-level entries of a JSON object one by one, so that a file cut short keeps the entries written
// before the cut and an entry of the wrong type loses only itself. A stored value must be a whole number that
// fits an int.
class EntryReader : public nlohmann::json_sax<nlohmann::json> {
 public:
  explicit EntryReader(FileContents& out, std::string_view text) : out_(out), text_(text) {}

  bool null() override { return scalar(); }
  bool boolean(bool) override { return scalar(); }
  bool number_integer(number_integer_t v) override { return keep(std::in_range<int>(v), static_cast<int>(v)); }
  bool number_unsigned(number_unsigned_t v) override { return keep(std::in_range<int>(v), static_cast<int>(v)); }
  bool number_float(number_float_t, const string_t&) override { return scalar(); }
  bool string(string_t&) override { return scalar(); }
  bool binary(binary_t&) override { return scalar(); }
  bool key(string_t& k) override {
    if (depth_ == 1) {
      commit();
      key_ = k;
    }
    return true;
  }
  bool start_object(std::size_t) override { return open(true); }
  bool end_object() override { return close(); }
  bool start_array(std::size_t) override { return open(false); }
  bool end_array() override { return close(); }
  bool parse_error(std::size_t position, const std::string&, const nlohmann::detail::exception&) override {
    // A file cut inside the last value ("12345" cut to "1234") ends with that value's own characters: then
    // it is dropped. One followed by a comma, a key or other damage was written whole and is kept.
    std::string_view read = text_.substr(0, std::min(position, text_.size()));
    while (!read.empty() && std::isspace(static_cast<unsigned char>(read.back()))) read.remove_suffix(1);
    const bool cutInValue = !read.empty() && (std::isdigit(static_cast<unsigned char>(read.back())) ||
                                              std::string_view(".eE+-").find(read.back()) != std::string_view::npos);
    if (pending_ && cutInValue) {
      Log::warning("settings: dropping entry \"" + key_ + "\", cut short");
      pending_.reset();
    }
    commit();
    out_.damaged = true;
    return false;
  }

 private:
  // A value that is not a whole number: at the top it is a damaged document, inside the object a damaged entry.
  bool scalar() { return keep(false, 0); }
  bool keep(bool fits, int v) {
    if (depth_ == 0) return damage();  // the document is a bare value, not an object
    if (depth_ > 1) return true;       // inside a nested value: that whole entry is dropped when it ends
    if (fits) pending_ = v;
    else dropEntry();
    return true;
  }
  // The entry read last is whole once the next key or the end of the object follows it.
  void commit() {
    if (pending_) out_.values[key_] = *pending_;
    pending_.reset();
  }
  bool open(bool object) {
    if (depth_ == 0 && !object) return damage();  // only an object is a settings file
    if (depth_ == 1) dropEntry();
    ++depth_;
    return true;
  }
  bool close() {
    if (depth_ == 1) commit();
    --depth_;
    return true;
  }
  bool damage() {
    out_.damaged = true;
    return false;
  }
  void dropEntry() {
    out_.damaged = true;
    Log::warning("settings: dropping damaged entry \"" + key_ + "\"");
  }

  FileContents& out_;
  int depth_ = 0;
  std::string key_;
  std::optional<int> pending_;  // the value of key_, until what follows shows it ended
  std::string_view text_;
};

FileContents readSettingsFile(FileSystem& files, const std::string& path) {
  FileContents read;
  std::string text;
  read.result = files.readFile(path, text);
  if (read.result != FileSystem::ReadResult::Ok) return read;
  EntryReader reader(read, text);
  nlohmann::json::sax_parse(text, &reader);
  return read;
}

}  // namespace

Settings::Settings(std::string dataDir, std::shared_ptr<FileSystem> files)
    : files_(files ? std::move(files) : makeSystemFileSystem()),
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

void Settings::set(const std::string& key, int value) { set(std::map<std::string, int>{{key, value}}); }

void Settings::set(const std::map<std::string, int>& values) {
  // Unchanged, and the file on disk holds them soundly: nothing to write (a damaged file is replaced).
  bool changed = !fileIntact_ && !values.empty();
  for (const auto& [key, value] : values) {
    auto it = values_.find(key);
    changed |= it == values_.end() || it->second != value;
    values_[key] = value;
  }
  if (!changed || filePath_.empty() || save()) return;
  std::string keys;
  for (const auto& entry : values) keys += (keys.empty() ? "\"" : ", \"") + entry.first + "\"";
  Log::warning("settings: could not write " + filePath_ + "; " + keys + (values.size() == 1 ? " is" : " are") +
               " kept for this run only");
}

void Settings::load() {
  using R = FileSystem::ReadResult;
  FileContents file = readSettingsFile(*files_, filePath_);
  switch (file.result) {
    case R::Ok: break;
    case R::Missing: break;
    case R::Failed: Log::warning("settings: cannot read " + filePath_); break;
    case R::NotRegular: Log::warning("settings: cannot read " + filePath_ + ": it is not a regular file"); break;
  }
  if (file.result == R::Ok && !file.damaged) {
    values_ = std::move(file.values);
    fileIntact_ = true;
    return;
  }
  if (file.damaged) Log::warning("settings: " + filePath_ + " is damaged");

  // The last good copy, then whatever sound entries the damaged file still holds (they are newer).
  const std::string backup = filePath_ + kBackupSuffix;
  FileContents last = readSettingsFile(*files_, backup);
  if (last.result == R::Ok && !last.damaged) {
    values_ = std::move(last.values);
    Log::warning("settings: using the last good copy " + backup);
  } else if (file.result != R::Missing) {
    Log::warning("settings: no last good copy; keeping only the sound entries");
  }
  for (auto& [key, value] : file.values) values_[key] = value;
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
  // Only a complete, flushed copy may replace the old file; a torn one (a full disk) is not left behind.
  if (!written || !closed) {
    files_->remove(temp);
    return false;
  }
  // An intact old file becomes the last good copy, by a second name, so that it stays at its own path until
  // the rename below replaces it in one step; a damaged one is simply replaced, so the copy stays good.
  if (fileIntact_) {
    const std::string backup = filePath_ + kBackupSuffix;
    if (!files_->remove(backup) || !files_->link(filePath_, backup)) return false;
  }
  if (!files_->rename(temp, filePath_)) return false;
  fileIntact_ = true;
  // The renames are only durable once the folder's entries are on disk.
  return files_->syncDirectory(dataDir_);
}

}  // namespace eng
