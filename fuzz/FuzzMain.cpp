// One libFuzzer executable per target: FUZZ_TARGET names the entry of FuzzTargets.cpp it drives.
#include <cstdlib>

#include "engine/core/Log.h"
#include "fuzz/FuzzTargets.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  eng::Log::setEcho(false);
  fuzz::setContentDir(VETGAME_CONTENT_DIR, VETGAME_TEST_CONTENT_DIR);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const fuzz::Target* target = fuzz::find(FUZZ_TARGET);
  if (!target) std::abort();
  target->run(data, size);
  eng::Log::clear();  // the log would otherwise grow with every input
  return 0;
}
