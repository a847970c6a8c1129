#pragma once
// FileSystem: the few file operations that stored settings need, one call per step, so that a test can stop
// a write after any step (as a crash or power cut would) and check what a later start-up reads.
#include <string>
#include <string_view>

namespace eng {

class FileSystem {
 public:
  // NotRegular: something other than a plain file stands at the path (a folder, a FIFO, a device); it is not
  // opened for reading in a way that could block.
  enum class ReadResult { Ok, Missing, Failed, NotRegular };

  virtual ~FileSystem() = default;

  // Whole file into `contents`; Missing when it does not exist, Failed when it exists but cannot be read.
  // Never blocks on a FIFO or device.
  virtual ReadResult readFile(const std::string& path, std::string& contents) = 0;
  // Creates `path` and its missing parents; true when the folder exists afterwards.
  virtual bool makeDirectories(const std::string& path) = 0;

  // ---- the steps of an atomic replace, in the order they are used
  // Creates or truncates `path` for writing; returns a file number, or -1.
  virtual int openForWrite(const std::string& path) = 0;
  virtual bool write(int file, std::string_view data) = 0;
  virtual bool sync(int file) = 0;
  virtual bool close(int file) = 0;
  virtual bool rename(const std::string& from, const std::string& to) = 0;
  virtual bool syncDirectory(const std::string& path) = 0;
  // A second name `to` for the file at `from` (a hard link; `to` must not exist): the copy kept as the last
  // good one while the file itself stays at its path.
  virtual bool link(const std::string& from, const std::string& to) = 0;
  // Removes the file at `path`; true when it is gone afterwards (also when it was never there).
  virtual bool remove(const std::string& path) = 0;
};

}  // namespace eng
