// Whole-file reads refuse what is not a plain file, or too large, without blocking or reading without end.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include <sys/stat.h>

#include "engine/core/FileRead.h"
#include "tests/engine/platform/TempDir.h"

namespace {

using eng::FileRead;

// Each case goes through both read, which fills contents, and examine, which gives only the
// verdict and reason. The two must agree.
TEST(FileRead, RefusesWhatIsNotAPlainFileOrTooLargeSayingWhy) {
  eng::test::TempDir dir;
  const std::string d = dir.path();
  std::ofstream(d + "/small.json") << "{}";
  // One byte over the limit of 100 passed below, so a check that is off by one would let it
  // through.
  std::ofstream(d + "/big.json") << std::string(101, 'x');
  std::filesystem::create_directory(d + "/folder.json");
  ASSERT_EQ(::mkfifo((d + "/fifo.json").c_str(), 0600), 0);  // opening it to read would wait for a writer
  // The expected verdict is that of the device the link points to, so the link itself is followed
  // before the kind is judged.
  std::filesystem::create_symlink("/dev/zero", d + "/zero.json");  // read without end
  const struct {
    const char* file;
    FileRead::Result result;
    const char* why;
  } cases[] = {
      {"small.json", FileRead::Result::Ok, ""},
      {"missing.json", FileRead::Result::Missing, "does not exist"},
      {"big.json", FileRead::Result::TooLarge, "is 101 bytes, more than the 100 allowed"},
      {"folder.json", FileRead::Result::NotRegular, "is a folder, not a file"},
      {"fifo.json", FileRead::Result::NotRegular, "is not a plain file (a FIFO, a device or a socket)"},
      {"zero.json", FileRead::Result::NotRegular, "is not a plain file (a FIFO, a device or a socket)"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.file);
    // Starts non-empty so the check below proves that a refused read clears the caller's string
    // instead of leaving old text in it.
    std::string contents = "left over", why;
    EXPECT_EQ(FileRead::read(d + "/" + c.file, 100, contents, why), c.result);
    EXPECT_EQ(why, c.why);
    EXPECT_EQ(contents, c.result == FileRead::Result::Ok ? "{}" : "");
    std::string examined;
    EXPECT_EQ(FileRead::examine(d + "/" + c.file, 100, examined), c.result) << "the same verdict unread";
    EXPECT_EQ(examined, c.why);
  }
}

}  // namespace
