#include "engine/platform/Settings.h"

#include <cstdlib>
#include <utility>

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/platform/FileSystem.h"
#include "engine/platform/SystemServices.h"

namespace eng {
namespace {

bool isAbsolute(const char* path) { return path && path[0] == '/'; }

// What one settings file holds: its sound entries, and whether anything in it was damaged.
struct FileRead {
  FileSystem::ReadResult result = FileSystem::ReadResult::Missing;
  std::map<std::string, int> values;
  bool damaged = false;
};

// Reads the top-level entries of a JSON object one by one, so that a file cut short keeps the entries written
// before the cut and an entry of the wrong type loses only itself. A stored value must be a whole number that
// fits an int.
class EntryReader : public nlohmann::json_sax<nlohmann::json> {
 public:
  explicit EntryReader(FileRead& out) : out_(out) {}

  bool null() override { return scalar(); }
  bool boolean(bool) override { return scalar(); }
  bool number_integer(number_integer_t v) override { return keep(std::in_range<int>(v), static_cast<int>(v)); }
  bool number_unsigned(number_unsigned_t v) override { return keep(std::in_range<int>(v), static_cast<int>(v)); }
  bool number_float(number_float_t, const string_t&) override { return scalar(); }
  bool string(string_t&) override { return scalar(); }
  bool binary(binary_t&) override { return scalar(); }
  bool key(string_t& k) override {
    if (depth_ == 1) key_ = k;
    return true;
  }
  bool start_object(std::size_t) override { return open(true); }
  bool end_object() override { return close(); }
  bool start_array(std::size_t) override { return open(false); }
  bool end_array() override { return close(); }
  bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception&) override {
    out_.damaged = true;
    return false;
  }

 private:
  // A value that is not a whole number: at the top it is a damaged document, inside the object a damaged entry.
  bool scalar() { return keep(false, 0); }
  bool keep(bool fits, int v) {
    if (depth_ == 0) return damage();  // the document is a bare value, not an object
    if (depth_ > 1) return true;       // inside a nested value: that whole entry is dropped when it ends
    if (fits) out_.values[key_] = v;
    else dropEntry();
    return true;
  }
  bool open(bool object) {
    if (depth_ == 0 && !object) return damage();  // only an object is a settings file
    if (depth_ == 1) dropEntry();
    ++depth_;
    return true;
  }
  bool close() {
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

  FileRead& out_;
  int depth_ = 0;
  std::string key_;
};

FileRead readSettingsFile(FileSystem& files, const std::string& path) {
  FileRead read;
  std::string text;
  read.result = files.readFile(path, text);
  if (read.result != FileSystem::ReadResult::Ok) return read;
  EntryReader reader(read);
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

void Settings::set(const std::string& key, int value) {
  // Unchanged, and the file on disk holds it soundly: nothing to write (a damaged file is replaced).
  if (auto it = values_.find(key); fileIntact_ && it != values_.end() && it->second == value) return;
  values_[key] = value;
  if (filePath_.empty()) return;
  if (!save()) Log::warning("settings: could not write " + filePath_ + "; \"" + key + "\" is kept for this run only");
}

void Settings::load() {
  using R = FileSystem::ReadResult;
  FileRead file = readSettingsFile(*files_, filePath_);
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
  FileRead last = readSettingsFile(*files_, backup);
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
  // Only a complete, flushed copy may replace the old file.
  if (!written || !closed) return false;
  // An intact old file becomes the last good copy; a damaged one is simply replaced, so the copy stays good.
  if (fileIntact_) {
    if (!files_->rename(filePath_, filePath_ + kBackupSuffix)) return false;
    fileIntact_ = false;
  }
  if (!files_->rename(temp, filePath_)) return false;
  fileIntact_ = true;
  // The renames are only durable once the folder's entries are on disk.
  return files_->syncDirectory(dataDir_);
}

}  // namespace eng
