#pragma once
// Settings: stored integer settings, kept in one file ("settings.json") in the data folder.
//
// The data folder is the one given, or else $XDG_DATA_HOME/vetgame, or else ~/.local/share/vetgame.
// Every set rewrites the whole file atomically: the values go to a temporary file in the same folder, which
// is flushed to disk and renamed over the old file, and then the folder itself is flushed. A crash at any
// point leaves either the old file or the new one. A file that cannot be read or parsed reads as empty
// (entries of the wrong type are dropped) and logs a warning; it never stops the game.
#include <map>
#include <memory>
#include <string>

namespace eng {

class FileSystem;

class Settings {
 public:
  // `dataDir` empty: the default data folder. `files` null: the operating system's files.
  explicit Settings(std::string dataDir, std::shared_ptr<FileSystem> files = nullptr);
  ~Settings();

  int get(const std::string& key, int defaultValue = 0) const;
  bool has(const std::string& key) const;
  // Stores `value` in memory at once and writes the file; a failed write logs a warning and keeps the value
  // for this run.
  void set(const std::string& key, int value);

  // The folder and file in use ("" when no data folder could be found: values then last for this run only).
  const std::string& dataDir() const { return dataDir_; }
  const std::string& filePath() const { return filePath_; }

  // $XDG_DATA_HOME/vetgame when that is an absolute path, else $HOME/.local/share/vetgame, else "".
  static std::string defaultDataDir();
  static constexpr const char* kFileName = "settings.json";

 private:
  void load();
  bool save();

  std::shared_ptr<FileSystem> files_;
  std::string dataDir_;
  std::string filePath_;
  std::map<std::string, int> values_;
};

}  // namespace eng
