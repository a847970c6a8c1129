#pragma once
// Settings: stored integer settings, kept in one file ("settings.json") in the data folder.
//
// The data folder is the one given, or else $XDG_DATA_HOME/vetgame, or else ~/.local/share/vetgame.
// Every set rewrites the whole file atomically: the values go to a temporary file in the same folder, which
// is flushed to disk; the current file, when it was read intact, gets a second name as the last good copy
// ("settings.json.bak", a hard link), the temporary file is renamed over it, and then the folder itself is
// flushed. At every instant one whole file stands at the path: a crash at any point leaves the old values or
// the new ones there, and only a write still in flight can be lost. A write that fails leaves no temporary
// file behind.
//
// Reading never stops the game and keeps whatever can be kept, with a warning for what cannot: a damaged or
// missing file falls back to the last good copy, and the sound entries of a damaged file (those before the
// damage in a truncated one, less the value the cut may have shortened; the whole numbers among entries of
// the wrong type) are laid over it. Something
// other than a plain file at the path (a folder, a FIFO) is refused without being waited on.
#include <map>
#include <memory>
#include <string>

namespace eng {

class FileSystem;

class Settings {
 public:
  // `dataDir` empty: the default data folder. `files` null: the system's own (SystemServices.h).
  explicit Settings(std::string dataDir, std::shared_ptr<FileSystem> files = nullptr);
  ~Settings();

  int get(const std::string& key, int defaultValue = 0) const;
  bool has(const std::string& key) const;
  // Stores `value` in memory at once and writes the file (not when the key already holds `value` in a file read
  // whole and sound); a failed write logs a warning and keeps the value for this run.
  void set(const std::string& key, int value);
  // Stores several values with one write of the file (none when every key already holds its value as above).
  void set(const std::map<std::string, int>& values);

  // The folder and file in use ("" when no data folder could be found: values then last for this run only).
  const std::string& dataDir() const { return dataDir_; }
  const std::string& filePath() const { return filePath_; }

  // $XDG_DATA_HOME/vetgame when that is an absolute path, else $HOME/.local/share/vetgame, else "".
  static std::string defaultDataDir();
  static constexpr const char* kFileName = "settings.json";
  static constexpr const char* kBackupSuffix = ".bak";

 private:
  void load();
  bool save();

  std::shared_ptr<FileSystem> files_;
  std::string dataDir_;
  std::string filePath_;
  std::map<std::string, int> values_;
  bool fileIntact_ = false;  // the file on disk was read whole and sound: it may become the last good copy
};

}  // namespace eng
