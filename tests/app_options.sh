#!/usr/bin/env bash
# The command line's picture size and safe area: bad values stop with status 2 and say why, good ones give a
# screenshot of the asked size.
#   app_options.sh VETGAME OUTDIR
set -u
game=$1 out=$2
rm -rf "$out" && mkdir -p "$out"
status=0
while read -r expected args; do
  [ -z "$expected" ] && continue
  # shellcheck disable=SC2086
  "$game" --headless --frames 1 --out "$out" $args >"$out/log" 2>&1
  got=$?
  if [ "$got" -ne "$expected" ]; then
    echo "vetgame $args: exit status $got, expected $expected"; cat "$out/log"; status=1
  fi
done <<'CASES'
2 --size 2400
2 --size 2400x
2 --size x1080
2 --size 2400x1080x3
2 --size -2400x1080
2 --size 32x1080
2 --size 2400x9000
2 --size 2400*1080
2 --safe-area 0,0,96
2 --safe-area 0,0,96,0,0
2 --safe-area 0,-1,96,0
2 --safe-area 0,,96,0
2 --size 1280x720 --safe-area 400,0,0,0
0 --size 2400x1080 --safe-area 0,0,96,0
CASES
# The last good case wrote a frame of 2400 x 1080 (PNG width and height at bytes 16 to 23).
size=$(od -An -tu1 -j16 -N8 "$out/frame_1.png" | tr -s ' ')
if [ "$size" != " 0 0 9 96 0 0 4 56" ]; then echo "frame_1.png is not 2400 x 1080 (header bytes$size)"; status=1; fi
exit $status
