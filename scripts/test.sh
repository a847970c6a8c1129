#!/usr/bin/env bash
# Installs what is missing, builds, and runs every test (unit tests and play scripts).
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
build=${BUILD_DIR:-$here/build}
"$here/scripts/setup.sh" "$build" "$@"
ctest --test-dir "$build" --output-on-failure -j "$(nproc)"
