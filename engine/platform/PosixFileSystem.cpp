/*
 * Carries out file operations with direct system calls and reports failure through return values.
 * openForWrite hands out a raw descriptor that the caller passes to write and sync and must give
 * back to close. With rename and syncDirectory these steps let a caller replace a file durably:
 * write and flush a temporary one, rename it over the old, then flush the folder.
 */
#include "engine/platform/PosixFileSystem.h"

#include "engine/core/FileRead.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <system_error>

namespace eng {

FileSystem::ReadResult PosixFileSystem::readFile(const std::string& path, std::string& contents) {
  std::string why;
  switch (FileRead::read(path, kMaxFileBytes, contents, why)) {
    case FileRead::Result::Ok: return ReadResult::Ok;
    case FileRead::Result::Missing: return ReadResult::Missing;
    case FileRead::Result::NotRegular: return ReadResult::NotRegular;
    case FileRead::Result::TooLarge:
    case FileRead::Result::Failed: break;
  }
  return ReadResult::Failed;
}

bool PosixFileSystem::makeDirectories(const std::string& path) {
  std::error_code error;
  // The result comes from the check below, so a folder that already exists counts as success.
  std::filesystem::create_directories(path, error);
  return std::filesystem::is_directory(path, error);
}

int PosixFileSystem::openForWrite(const std::string& path) {
  // O_NOFOLLOW: a link planted at the temporary name must not redirect the write elsewhere.
  return ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC | O_NOFOLLOW, 0644);
}

bool PosixFileSystem::write(int file, std::string_view data) {
  while (!data.empty()) {
    ssize_t n = ::write(file, data.data(), data.size());
    if (n < 0) {
      // A signal interrupted the call before any byte was written, so the same data is tried
      // again.
      if (errno == EINTR) continue;
      return false;
    }
    // One call may take only part of the data: 4096 of 10000 bytes leaves 5904 for the next round.
    data.remove_prefix(static_cast<std::size_t>(n));
  }
  return true;
}

bool PosixFileSystem::sync(int file) { return ::fsync(file) == 0; }

bool PosixFileSystem::close(int file) { return ::close(file) == 0; }

bool PosixFileSystem::rename(const std::string& from, const std::string& to) {
  return std::rename(from.c_str(), to.c_str()) == 0;
}

bool PosixFileSystem::syncDirectory(const std::string& path) {
  int fd = ::open(path.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return false;
  bool ok = ::fsync(fd) == 0;
  ::close(fd);
  return ok;
}

bool PosixFileSystem::link(const std::string& from, const std::string& to) { return ::link(from.c_str(), to.c_str()) == 0; }

// A path that is already gone counts as removed.
bool PosixFileSystem::remove(const std::string& path) { return ::unlink(path.c_str()) == 0 || errno == ENOENT; }

}  // namespace eng
