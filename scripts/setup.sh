#!/usr/bin/env bash
# Installs the Debian packages the project needs (only the missing ones), then configures and builds.
# Usage: scripts/setup.sh [BUILD_DIR] [extra cmake args...]
# EXTRA_PACKAGES (space-separated) adds packages to the list, e.g. the fuzzing compiler for scripts/fuzz.sh.
# JOBS sets how many compile jobs run at once (default: every core).
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
build=${1:-$here/build}
shift || true

packages=(cmake ninja-build g++ pkg-config libsdl2-dev libsdl2-image-dev libsdl2-mixer-dev libsdl2-ttf-dev
  libbox2d-dev nlohmann-json3-dev libcli11-dev libgtest-dev libgmock-dev libbenchmark-dev libcurl4-openssl-dev
  libcpp-httplib-dev zlib1g-dev fonts-dejavu-core ${EXTRA_PACKAGES:-})

"$here/scripts/install-missing.sh" setup "${packages[@]}"

echo "setup: configuring and building in $build"
cmake -S "$here" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE="${BUILD_TYPE:-RelWithDebInfo}" "$@" >/dev/null
cmake --build "$build" -j "${JOBS:-$(nproc)}"
