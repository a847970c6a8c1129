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

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  # Only what is missing is installed; packages already on the machine are left as they are. The package
  # manager's own output goes to a log file, one line per step here.
  apt_log=$(mktemp -t vetgame-apt.XXXXXX)
  as_root=()
  if [ "$(id -u)" -ne 0 ]; then
    if command -v sudo >/dev/null && sudo -n true 2>/dev/null; then
      as_root=(sudo)
    else
      echo "Missing packages. Install them with:" >&2
      echo "  sudo apt-get install --no-upgrade -y ${missing[*]}" >&2
      exit 1
    fi
  fi
  echo "setup: updating the package lists (log: $apt_log)"
  "${as_root[@]}" apt-get update -qq >>"$apt_log" 2>&1 || { tail -20 "$apt_log" >&2; exit 1; }
  echo "setup: installing ${missing[*]}"
  "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-upgrade \
    "${missing[@]}" >>"$apt_log" 2>&1 || { tail -20 "$apt_log" >&2; exit 1; }
fi

echo "setup: configuring and building in $build"
cmake -S "$here" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE="${BUILD_TYPE:-RelWithDebInfo}" "$@" >/dev/null
cmake --build "$build" -j "${JOBS:-$(nproc)}"
