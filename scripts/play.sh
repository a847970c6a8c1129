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
# The tour of the menus and screens once more on a 20:9 phone and on a 4:3 tablet.
for size in 2400x1080 1024x768; do
  mkdir -p "$out/$size/data"
  "$here/build/app/vetgame" --headless --size "$size" --play "$here/tests/play/demo.play" --out "$out/$size" \
    --data-dir "$out/$size/data" "$@"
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
# The same playthrough on a 20:9 phone and on a 4:3 tablet: each activity's start and end at those shapes too.
shapes=(2400x1080 1024x768)
for size in "${shapes[@]}"; do
  mkdir -p "$sheet/$size/data"
  "$here/build/app/vetgame" --headless --size "$size" --play "$here/tests/play/all_fifteen.play" --out "$sheet/$size" \
    --data-dir "$sheet/$size/data" "$@"
done
# One row a sheet entry: start, middle and end at 1280 x 720, then start and end at each other shape.
shots=()
for start in "$sheet"/sheet_*_start.png "$out"/sheet_*_start.png; do
  mid="${start%_start.png}_mid.png"
  [ -f "$mid" ] || mid=-
  shots+=("$start" "$mid" "${start%_start.png}_end.png")
  for size in "${shapes[@]}"; do
    other="$sheet/$size/$(basename "$start")"
    if [ -f "$other" ]; then shots+=("$other" "${other%_start.png}_end.png"); else shots+=(- -); fi
  done
done
"$here/build/tools/contact_sheet/contact_sheet" "$out/contact_sheet.png" 7 "${shots[@]}" "$sheet"/sheet_*_all_*.png
ls "$out"/*.png
