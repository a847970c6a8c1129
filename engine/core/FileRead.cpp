#include "engine/core/FileRead.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace eng {

FileRead::Result FileRead::read(const std::string& path, std::size_t maxBytes, std::string& contents,
                                std::string& why) {
  contents.clear();
  why.clear();
  // O_NONBLOCK: opening a FIFO for reading would otherwise wait for a writer.
  const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
  if (fd < 0) {
    const int error = errno;
    why = error == ENOENT ? "does not exist" : std::string("cannot be opened: ") + std::strerror(error);
    return error == ENOENT ? Result::Missing : Result::Failed;
  }
  struct stat info {};
  Result result = Result::Ok;
  if (::fstat(fd, &info) != 0) {
    why = std::string("cannot be examined: ") + std::strerror(errno);
    result = Result::Failed;
  } else if (S_ISDIR(info.st_mode)) {
    why = "is a folder, not a file";
    result = Result::NotRegular;
  } else if (!S_ISREG(info.st_mode)) {
    why = "is not a plain file (a FIFO, a device or a socket)";
    result = Result::NotRegular;
  } else if (static_cast<std::size_t>(info.st_size) > maxBytes) {
    why = "is " + std::to_string(info.st_size) + " bytes, more than the " + std::to_string(maxBytes) + " allowed";
    result = Result::TooLarge;
  }
  if (result == Result::Ok) {
    contents.reserve(static_cast<std::size_t>(info.st_size));
    char buffer[16384];
    for (;;) {
      const ssize_t n = ::read(fd, buffer, sizeof buffer);
      if (n == 0) break;
      if (n < 0) {
        if (errno == EINTR) continue;
        why = std::string("cannot be read: ") + std::strerror(errno);
        result = Result::Failed;
        break;
      }
      if (contents.size() + static_cast<std::size_t>(n) > maxBytes) {
        why = "grew past the " + std::to_string(maxBytes) + " bytes allowed while it was read";
        result = Result::TooLarge;
        break;
      }
      contents.append(buffer, static_cast<std::size_t>(n));
    }
  }
  ::close(fd);
  if (result != Result::Ok) contents.clear();
  return result;
}

}  // namespace eng
