#!/usr/bin/env bash
# Installs what is missing, builds, and runs every test (unit tests and play scripts).
# JOBS sets how many compile jobs and tests run at once (default: every core).
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
build=${BUILD_DIR:-$here/build}
# Warnings are errors in this build (and in CI), not when the game is only built to play.
"$here/scripts/setup.sh" "$build" -DVETGAME_WERROR=ON "$@"
ctest --test-dir "$build" --output-on-failure -j "${JOBS:-$(nproc)}"
