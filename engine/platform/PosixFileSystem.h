#pragma once
// PosixFileSystem: FileSystem on the operating system's file calls.
#include <cstddef>

#include "engine/platform/FileSystem.h"

namespace eng {

class PosixFileSystem : public FileSystem {
 public:
  // The largest file readFile takes (a settings file is a few hundred bytes); a larger one is Failed.
  static constexpr std::size_t kMaxFileBytes = 1u << 20;

  ReadResult readFile(const std::string& path, std::string& contents) override;
  bool makeDirectories(const std::string& path) override;
  int openForWrite(const std::string& path) override;
  bool write(int file, std::string_view data) override;
  bool sync(int file) override;
  bool close(int file) override;
  bool rename(const std::string& from, const std::string& to) override;
  bool syncDirectory(const std::string& path) override;
  bool link(const std::string& from, const std::string& to) override;
  bool remove(const std::string& path) override;
};

}  // namespace eng
