#!/usr/bin/env bash
# Builds the fuzz targets with clang's libFuzzer (address and undefined sanitizers) and runs each for SECONDS
# (default 60) on a corpus seeded from content/, tests/content/ and tests/play/. An input that finds a fault is
# written to out/fuzz/<target>/; once the fault is mended, copy it to fuzz/regressions/<target>/ so the tests
# replay it.
# Usage: scripts/fuzz.sh [SECONDS] [TARGET...]
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
seconds=${1:-60}
shift || true
build=${FUZZ_BUILD_DIR:-$here/build-fuzz}
out=$here/out/fuzz

EXTRA_PACKAGES="clang libclang-rt-14-dev" CXX=clang++ BUILD_TYPE=RelWithDebInfo \
  "$here/scripts/setup.sh" "$build" -DVETGAME_FUZZ=ON -DVETGAME_WERROR=ON -DVETGAME_TESTS=OFF -DVETGAME_BENCH=OFF

# seed NAME FILES...: copies FILES into NAME's corpus, each with PREFIX (the entry's choice byte) in front.
seed() {
  local name=$1 prefix=$2
  shift 2
  mkdir -p "$out/corpus/$name"
  local f
  for f in "$@"; do
    { printf '%s' "$prefix"; cat "$f"; } >"$out/corpus/$name/$(basename "$f")"
  done
}
rm -rf "$out/corpus"
seed scene_file "" "$here"/content/scenes/*.json "$here"/tests/content/scenes/*.json
seed content_lists 0 "$here/content/scenes.json"
seed content_lists 1 "$here/content/layers.json"
seed play_script "" "$here"/tests/play/*.play
seed anim_clip "" "$here"/content/anims/*.json
seed settings_file "" "$here/fuzz/seeds/settings.json"
seed picture 1 "$here"/content/sprites/ui/button_*.svg
seed picture 0 "$here"/fuzz/seeds/*.png
seed advert_list "" "$here/fuzz/seeds/adverts.json"
seed icon_picture "" "$here"/fuzz/seeds/*.png

export LSAN_OPTIONS="suppressions=$here/fuzz/lsan.supp:print_suppressions=0"
targets=("$@")
[ ${#targets[@]} -gt 0 ] || targets=(scene_file content_lists play_script anim_clip settings_file picture advert_list icon_picture)
failed=0
for t in "${targets[@]}"; do
  mkdir -p "$out/$t"
  echo "fuzz: $t for ${seconds}s"
  if ! "$build/fuzz/fuzz_$t" "$out/corpus/$t" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 \
      -max_len=65536 -print_final_stats=0 -artifact_prefix="$out/$t/" >"$out/$t.log" 2>&1; then
    echo "fuzz: $t found a fault; the input is in $out/$t/ and the report in $out/$t.log" >&2
    tail -30 "$out/$t.log" >&2
    failed=1
  fi
done
exit $failed
