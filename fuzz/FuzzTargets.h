#pragma once
// FuzzTargets: the readers of outside bytes, each behind one entry that takes any bytes at all. libFuzzer
// drives them (fuzz_<name>, built with -DVETGAME_FUZZ=ON by scripts/fuzz.sh); the regression test runs every
// saved input of fuzz/regressions/<name>/ and the seeds through the same entries in the normal build.
//
// An entry must never crash, abort or read outside a buffer: bad bytes end in a ContentError, a parse error
// or a logged warning, which the entry swallows.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace fuzz {

using Entry = void (*)(const std::uint8_t* data, std::size_t size);

struct Target {
  std::string name;  // also the folder of its saved inputs under fuzz/regressions
  Entry run;
};

const std::vector<Target>& targets();
const Target* find(const std::string& name);

// The content folder the entries load assets from, and the test content folder beside it (the fixture
// scenes' pictures, for the inputs seeded from tests/content); set once before the first input.
void setContentDir(const std::string& dir, const std::string& testDir = "");

}  // namespace fuzz
