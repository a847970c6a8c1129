// Replays every input saved under fuzz/regressions/<target>/ through its fuzz entry: each once found a fault
// (a crash, a read outside a buffer, a hang or runaway memory) and must stay mended. Under the sanitizer build
// this is the same check the fuzzer made.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>

#include "engine/core/Log.h"
#include "fuzz/FuzzTargets.h"

namespace {

namespace fs = std::filesystem;

std::vector<std::uint8_t> bytesOf(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

TEST(FuzzRegressions, EverySavedInputIsReadSafely) {
  eng::Log::setEcho(false);
  fuzz::setContentDir(VETGAME_CONTENT_DIR, VETGAME_TEST_CONTENT_DIR);
  const fs::path root = fs::path(VETGAME_FUZZ_DIR) / "regressions";
  for (const auto& folder : fs::directory_iterator(root)) {
    const fuzz::Target* target = fuzz::find(folder.path().filename().string());
    ASSERT_NE(target, nullptr) << "no fuzz entry for " << folder.path();
    for (const auto& input : fs::directory_iterator(folder.path())) {
      SCOPED_TRACE(input.path().string());
      std::vector<std::uint8_t> bytes = bytesOf(input.path());
      target->run(bytes.data(), bytes.size());
      eng::Log::clear();
    }
  }
}

}  // namespace
