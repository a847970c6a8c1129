#!/usr/bin/env bash
# The loader tests under ThreadSanitizer: preparing a scene, and the pictures of the first scene, decode on worker threads.
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
build=${BUILD_DIR:-$here/build-tsan}
cmake -S "$here" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DVETGAME_BENCH=OFF \
  -DCMAKE_CXX_FLAGS=-fsanitize=thread -DCMAKE_EXE_LINKER_FLAGS=-fsanitize=thread
cmake --build "$build" -j8 --target engine_tests
SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy TSAN_OPTIONS="halt_on_error=1 suppressions=$here/scripts/tsan.supp" \
  "$build/tests/engine_tests" --gtest_filter='ScenePreparation.*:SceneLoader*:DeferredPicture.*:AssetKeep.*:Texture.*' \
  --gtest_repeat="${REPEAT:-5}"
