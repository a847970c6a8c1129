#!/usr/bin/env bash
# Plays the game in a window; without a display, plays the demo headless and writes its screenshots to out/.
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
"$here/scripts/setup.sh" "$here/build"
if [ -n "${DISPLAY:-}${WAYLAND_DISPLAY:-}" ]; then
  exec "$here/build/app/vetgame" "$@"
fi
echo "No display: playing the demo headless; screenshots go to $here/out/demo"
exec "$here/build/app/vetgame" --headless --play "$here/tests/play/demo.play" --out "$here/out/demo" \
  --data-dir "$here/out/demo/data" "$@"
