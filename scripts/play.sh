#!/usr/bin/env bash
# Plays the game in a window; without a display, plays the demo headless and writes its screenshots to out/.
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
"$here/scripts/setup.sh" "$here/build"
if [ -n "${DISPLAY:-}${WAYLAND_DISPLAY:-}" ]; then
  exec "$here/build/app/vetgame" "$@"
fi
out="$here/out/demo"
echo "No display: playing the demo headless; screenshots go to $out"
rm -rf "$out" && mkdir -p "$out/data"
# The scripts of tests/play/demo.list (a tour of the menus and screens, then the activities), each on a fresh
# device of its own as the tests play it (a device asks to rate the game once, then not for a long while).
for script in $(grep -v '^#' "$here/tests/play/demo.list"); do
  "$here/build/app/vetgame" --headless --play "$here/tests/play/$script.play" --out "$out" --data-dir "$out/data/$script" "$@"
done
# Icon adverts served by the game's own sample server on loopback, on a fresh device of their own.
mkdir -p "$out/promo/data"
"$here/build/app/vetgame" --headless --promo-server --play "$here/tests/promo/icons.play" --out "$out" \
  --data-dir "$out/promo/data" "$@"
# The contact sheet: the whole game played through from a fresh launch on a device of its own, each activity
# at its start, in the middle of its work and at its happy end (two activities a row), then the rooms of the
# house before and after play (their sheet_* shots come from the demo above; a room's middle cell stays empty).
sheet="$out/contact"
mkdir -p "$sheet/data"
"$here/build/app/vetgame" --headless --play "$here/tests/play/all_fifteen.play" --out "$sheet" --data-dir "$sheet/data" "$@"
shots=()
for start in "$sheet"/sheet_*_start.png "$out"/sheet_*_start.png; do
  mid="${start%_start.png}_mid.png"
  [ -f "$mid" ] || mid=-
  shots+=("$start" "$mid" "${start%_start.png}_end.png")
done
"$here/build/tools/contact_sheet/contact_sheet" "$out/contact_sheet.png" 6 "${shots[@]}" "$sheet"/sheet_*_all_*.png
ls "$out"/*.png
