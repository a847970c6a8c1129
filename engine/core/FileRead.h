#pragma once
// FileRead: a whole file read into memory, refused (with a reason that names no path: the caller names the
// file) unless it is a plain file of at most `maxBytes`. A folder, a FIFO, a device or a socket at the path is
// never read, and opening it never blocks (a FIFO would otherwise wait for a writer that never comes; a link
// to /dev/zero would be read without end). A file that grows past the limit while it is read is refused too.
#include <cstddef>
#include <string>

namespace eng {

class FileRead {
 public:
  enum class Result { Ok, Missing, Failed, NotRegular, TooLarge };

  // Content files (scenes, clips, templates, lists, play scripts): the largest shipped is under 100 KB.
  static constexpr std::size_t kMaxTextBytes = 8u << 20;

  // `contents` holds the file on Ok and is empty otherwise; `why` says what is wrong otherwise ("is a
  // folder, not a file", "is 9 GB ..."), empty on Ok.
  static Result read(const std::string& path, std::size_t maxBytes, std::string& contents, std::string& why);
  // The same verdict without reading (nor opening) the file, for a reader that reads only part of it.
  static Result examine(const std::string& path, std::size_t maxBytes, std::string& why);
};

}  // namespace eng
