#!/usr/bin/env bash
# Plays one script twice with the same seed, each time on a fresh data folder, and fails unless both runs wrote
# the same log and byte-identical screenshots:
#   replay.sh VETGAME OUTDIR SCRIPT SEED
set -u
game=$1 out=$2 script=$3 seed=$4
rm -rf "$out"
for run in 1 2; do
  mkdir -p "$out/$run"
  # The data folder is the same path both times, so nothing in the log differs by where the run lives.
  rm -rf "$out/data" && mkdir -p "$out/data"
  "$game" --headless --verbose --play "$script" --seed "$seed" --data-dir "$out/data" --out "$out/$run" \
    >"$out/$run.log" 2>&1 || { echo "run $run failed:"; tail -20 "$out/$run.log"; exit 1; }
done
status=0
if ! diff -q "$out/1.log" "$out/2.log" >/dev/null; then
  echo "the two runs logged differently:"
  diff "$out/1.log" "$out/2.log" | head -20
  status=1
fi
shots=0
for shot in "$out"/1/*.png; do
  [ -e "$shot" ] || continue
  shots=$((shots + 1))
  name=$(basename "$shot")
  cmp -s "$shot" "$out/2/$name" || { echo "screenshot $name differs between the runs"; status=1; }
done
[ $shots -gt 0 ] || { echo "the script took no screenshot"; status=1; }
[ $status -eq 0 ] && echo "replay: $(grep -c . "$out/1.log") log lines and $shots screenshots the same twice"
exit $status
