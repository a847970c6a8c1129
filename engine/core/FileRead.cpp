/*
 * Reads or checks a file through POSIX calls, reporting a result code plus a reason text. Both
 * entry points clear the reason, fetch the file's status and let one shared check judge its kind
 * and size. Reading opens first and judges the open descriptor, so the file checked is the one
 * then read in chunks.
 */
#include "engine/core/FileRead.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace eng {

namespace {

// What `info` says of a file that may be read whole: Ok, or why not.
FileRead::Result verdict(const struct stat& info, std::size_t maxBytes, std::string& why) {
  // Tested ahead of the general case only to give folders their own wording; both return
  // NotRegular.
  if (S_ISDIR(info.st_mode)) {
    why = "is a folder, not a file";
    return FileRead::Result::NotRegular;
  }
  if (!S_ISREG(info.st_mode)) {
    why = "is not a plain file (a FIFO, a device or a socket)";
    return FileRead::Result::NotRegular;
  }
  if (static_cast<std::size_t>(info.st_size) > maxBytes) {
    why = "is " + std::to_string(info.st_size) + " bytes, more than the " + std::to_string(maxBytes) + " allowed";
    return FileRead::Result::TooLarge;
  }
  return FileRead::Result::Ok;
}

// Only ENOENT counts as Missing; another error, such as a denied permission, is Failed with the
// system's text after `doing`.
FileRead::Result missingOrFailed(int error, const char* doing, std::string& why) {
  why = error == ENOENT ? "does not exist" : std::string(doing) + std::strerror(error);
  return error == ENOENT ? FileRead::Result::Missing : FileRead::Result::Failed;
}

}  // namespace

FileRead::Result FileRead::examine(const std::string& path, std::size_t maxBytes, std::string& why) {
  why.clear();
  struct stat info {};
  if (::stat(path.c_str(), &info) != 0) return missingOrFailed(errno, "cannot be examined: ", why);
  return verdict(info, maxBytes, why);
}

FileRead::Result FileRead::read(const std::string& path, std::size_t maxBytes, std::string& contents,
                                std::string& why) {
  contents.clear();
  why.clear();
  // O_NONBLOCK: opening a FIFO for reading would otherwise wait for a writer.
  const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
  if (fd < 0) return missingOrFailed(errno, "cannot be opened: ", why);
  struct stat info {};
  Result result = ::fstat(fd, &info) != 0 ? missingOrFailed(errno, "cannot be examined: ", why)
                                          : verdict(info, maxBytes, why);
  if (result == Result::Ok) {
    // The size only presizes the string; the loop runs until read returns 0, since the file may
    // change meanwhile.
    contents.reserve(static_cast<std::size_t>(info.st_size));
    char buffer[16384];
    for (;;) {
      const ssize_t n = ::read(fd, buffer, sizeof buffer);
      if (n == 0) break;
      if (n < 0) {
        // A signal interrupted the call before any data arrived, so it is retried.
        if (errno == EINTR) continue;
        why = std::string("cannot be read: ") + std::strerror(errno);
        result = Result::Failed;
        break;
      }
      // Checked before appending: with a limit of 100 and 90 bytes held, 10 more fit but 11 are
      // refused.
      if (contents.size() + static_cast<std::size_t>(n) > maxBytes) {
        why = "grew past the " + std::to_string(maxBytes) + " bytes allowed while it was read";
        result = Result::TooLarge;
        break;
      }
      contents.append(buffer, static_cast<std::size_t>(n));
    }
  }
  ::close(fd);
  // Drops a partly read file.
  if (result != Result::Ok) contents.clear();
  return result;
}

}  // namespace eng
