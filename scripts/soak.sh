#!/usr/bin/env bash
# The soak run: builds the sanitizer build and plays the all-activities script RUNS times (default 100) in one
# process, printing a line per run (failed checks, memory, live objects, tweens, sequences, bodies, assets).
# Usage: scripts/soak.sh [RUNS] [SCRIPT]
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
build=${BUILD_DIR:-$here/build-asan}
BUILD_TYPE=${BUILD_TYPE:-Debug} "$here/scripts/setup.sh" "$build" -DVETGAME_SANITIZE=ON -DVETGAME_BENCH=OFF >/dev/null
exec "$build/bench/soak/soak" "$@"
