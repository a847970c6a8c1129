#!/usr/bin/env bash
# Runs play scripts one after the other on one fresh data folder, as successive launches of the game:
#   run_play.sh VETGAME OUTDIR SCRIPT [SCRIPT...]
# PLAY_SIZE (WxH), when set, is the picture's size. Every script may open the tests' fixture scenes
# (tests/content, given as --test-content); the game's own files still come from content/.
set -u
game=$1 out=$2
fixtures=$(dirname "$0")/content
shift 2
rm -rf "$out" && mkdir -p "$out/data"
status=0
for script in "$@"; do
  echo "== $(basename "$script")"
  "$game" --headless --play "$script" --data-dir "$out/data" --out "$out" --test-content "$fixtures" \
    ${PLAY_SIZE:+--size "$PLAY_SIZE"} || status=$?
  [ $status -eq 0 ] || exit $status
done
exit $status
