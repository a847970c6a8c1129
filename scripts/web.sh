#!/usr/bin/env bash
# The game in a browser: builds the libraries for WebAssembly once (from Debian's source packages, into a cache
# outside the checkout), builds the game with the web configuration, and serves the built folder.
#
# Usage: scripts/web.sh [--port N] [--host ADDR]   build, then serve on http://ADDR:N/ (127.0.0.1:8080)
#        scripts/web.sh --deps                     only build the libraries (prints their prefix)
#        scripts/web.sh --build                    build the libraries and the game, do not serve
#        scripts/web.sh --test                     build, then run the browser tests (tests/web)
#        scripts/web.sh --bench                    build, then print the web figures (bench/web)
# To play on a phone on the same network: scripts/web.sh --host 0.0.0.0, then open http://<this machine's
# address>:8080/ on the phone.
#
# Settings: BUILD_DIR (default build-web), JOBS (default every core), VETGAME_WEB_CACHE (default
# ~/.cache/vetgame-web): the built libraries live in $VETGAME_WEB_CACHE/<key>, the key naming every library's
# version, the compiler's version and the recipe's revision, so a change of any of them builds afresh.
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
build=${BUILD_DIR:-$here/build-web}
jobs=${JOBS:-$(nproc)}
cache=${VETGAME_WEB_CACHE:-$HOME/.cache/vetgame-web}
port=8080
host=127.0.0.1
mode=serve
while [ $# -gt 0 ]; do
  case "$1" in
    --port) port=$2; shift 2 ;;
    --host) host=$2; shift 2 ;;
    --deps) mode=deps; shift ;;
    --build) mode=build; shift ;;
    --test) mode=test; shift ;;
    --bench) mode=bench; shift ;;
    -h|--help) sed -n '2,15p' "$0"; exit 0 ;;
    *) echo "web.sh: unknown argument $1 (see --help)" >&2; exit 2 ;;
  esac
done

# emcc runs on the machine's Node.js, which finds Debian's acorn module only through NODE_PATH.
export NODE_PATH=${NODE_PATH:+$NODE_PATH:}/usr/share/nodejs

# --- packages ------------------------------------------------------------------------------------------------
# Only what is missing is installed; packages already on the machine are left as they are.
packages=(emscripten cmake ninja-build xz-utils bzip2 python3 chromium nlohmann-json3-dev libcli11-dev
  fonts-dejavu-core)
# Node.js may come with its own npm (then Debian's npm package would clash with it).
command -v npm >/dev/null || packages+=(npm)
"$here/scripts/install-missing.sh" web "${packages[@]}"

# --- libraries -------------------------------------------------------------------------------------------------
# Debian source package, its version (as Debian names it, epoch included) and the folder its upstream tarball
# unpacks to. Should the mirror have moved past a version, VETGAME_DEBIAN_MIRROR can name a snapshot of it.
# The header-only libraries (JSON, command line) come from Debian's installed headers instead.
recipe=2
sources=(
  "zlib 1:1.2.13.dfsg-1 zlib-1.2.13.dfsg"
  "libsdl2 2.26.5+dfsg-1 SDL2-2.26.5"
  "libsdl2-image 2.6.3+dfsg-1 SDL2_image-2.6.3"
  "libsdl2-mixer 2.6.2+dfsg-2 SDL2_mixer-2.6.2"
  "freetype 2.12.1+dfsg-5+deb12u4 freetype-2.12.1"
  "libsdl2-ttf 2.20.1+dfsg-2 SDL2_ttf-2.20.1"
  "box2d 2.4.1-3 box2d-2.4.1"
)
emcc_version=$(emcc -dumpversion)
key="r$recipe-emcc$emcc_version"
for s in "${sources[@]}"; do set -- $s; key+="-$1_$2"; done
key+="-json$(dpkg-query -W -f='${Version}' nlohmann-json3-dev)-cli$(dpkg-query -W -f='${Version}' libcli11-dev)"
key=emcc$emcc_version-$(printf '%s' "$key" | sha1sum | cut -c1-12)
prefix=$cache/$key

orig_name() {  # orig_name PACKAGE VERSION: the upstream tarball's name, without the epoch and Debian's revision
  local v=${2#*:}
  echo "${1}_${v%-*}"
}

machine_mirror() {  # the first Debian mirror in the machine's apt sources (not its security one)
  local uri
  uri=$(cat /etc/apt/sources.list /etc/apt/sources.list.d/*.list /etc/apt/sources.list.d/*.sources 2>/dev/null |
    grep -oE '^(deb +(\[[^]]*\] +)?|URIs: +)[a-z]+://[^ ]+' | grep -oE '[a-z]+://[^ ]+' | grep debian | grep -v security | head -1)
  echo "${uri:-http://deb.debian.org/debian}"
}

build_deps() {
  local work=$cache/work-$key apt=$cache/apt log
  rm -rf "$work"; mkdir -p "$work" "$apt/lists/partial" "$apt/cache/archives/partial" "$cache/src"
  log=$work/build.log
  echo "web: building the libraries into $prefix (log: $log)"

  # The machine's own apt sources are never touched: a private source list and state folder, on the mirror the
  # machine's sources name.
  printf 'deb-src [signed-by=/usr/share/keyrings/debian-archive-keyring.gpg] %s bookworm main\n' \
    "${VETGAME_DEBIAN_MIRROR:-$(machine_mirror)}" >"$apt/sources.list"
  local aptopts=(-o Dir::Etc::SourceList="$apt/sources.list" -o Dir::Etc::SourceParts=/dev/null
    -o Dir::State::Lists="$apt/lists" -o Dir::Cache="$apt/cache" -o APT::Sandbox::User=root)
  local need_fetch=0 s
  for s in "${sources[@]}"; do
    set -- $s
    ls "$cache/src/$(orig_name "$1" "$2")".orig.tar.* >/dev/null 2>&1 || need_fetch=1
  done
  if [ $need_fetch = 1 ]; then
    apt-get "${aptopts[@]}" update >>"$log" 2>&1 || { tail -20 "$log" >&2; exit 1; }
    for s in "${sources[@]}"; do
      set -- $s
      (cd "$cache/src" && apt-get "${aptopts[@]}" source --download-only "$1=$2") >>"$log" 2>&1 \
        || { tail -20 "$log" >&2; exit 1; }
    done
  fi
  for s in "${sources[@]}"; do
    set -- $s
    local tarball
    tarball=$(ls "$cache/src/$(orig_name "$1" "$2")".orig.tar.* | grep -v '\.asc$')
    tar -xf "$tarball" -C "$work"
  done

  # Installed in place (the libraries' pkg-config files name their prefix); the stamp file marks it whole.
  rm -rf "$prefix"; mkdir -p "$prefix"
  cmake_lib() {  # cmake_lib SOURCE_DIR [cmake args...]: configure, build and install one library, static.
    local src=$1; shift
    echo "web:   $(basename "$src")"
    emcmake cmake -S "$src" -B "$src/_build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DBUILD_SHARED_LIBS=OFF \
      -DCMAKE_INSTALL_PREFIX="$prefix" -DCMAKE_PREFIX_PATH="$prefix" -DCMAKE_FIND_ROOT_PATH="$prefix" \
      -DCMAKE_POLICY_DEFAULT_CMP0074=NEW "$@" >>"$log" 2>&1 \
      && cmake --build "$src/_build" -j "$jobs" >>"$log" 2>&1 \
      && cmake --install "$src/_build" >>"$log" 2>&1 || { tail -30 "$log" >&2; exit 1; }
  }
  # zlib's CMake file wants Windows resources that Debian's source leaves out: its own configure script instead.
  echo "web:   zlib"
  (cd "$work/zlib-1.2.13.dfsg" && emconfigure ./configure --static --prefix="$prefix" && emmake make -j "$jobs" \
    && emmake make install) >>"$log" 2>&1 || { tail -30 "$log" >&2; exit 1; }
  cmake_lib "$work/SDL2-2.26.5" -DSDL_SHARED=OFF -DSDL_STATIC=ON -DSDL_TEST=OFF -DSDL2_DISABLE_SDL2MAIN=ON
  cmake_lib "$work/SDL2_image-2.6.3" -DSDL2IMAGE_VENDORED=OFF -DSDL2IMAGE_SAMPLES=OFF -DSDL2IMAGE_DEPS_SHARED=OFF \
    -DSDL2IMAGE_BACKEND_STB=ON -DSDL2IMAGE_PNG=ON -DSDL2IMAGE_SVG=ON \
    -DSDL2IMAGE_AVIF=OFF -DSDL2IMAGE_BMP=OFF -DSDL2IMAGE_GIF=OFF -DSDL2IMAGE_JPG=OFF -DSDL2IMAGE_JXL=OFF \
    -DSDL2IMAGE_LBM=OFF -DSDL2IMAGE_PCX=OFF -DSDL2IMAGE_PNM=OFF -DSDL2IMAGE_QOI=OFF -DSDL2IMAGE_TGA=OFF \
    -DSDL2IMAGE_TIF=OFF -DSDL2IMAGE_WEBP=OFF -DSDL2IMAGE_XCF=OFF -DSDL2IMAGE_XPM=OFF -DSDL2IMAGE_XV=OFF
  # The game's sounds are all WAV.
  cmake_lib "$work/SDL2_mixer-2.6.2" -DSDL2MIXER_VENDORED=OFF -DSDL2MIXER_SAMPLES=OFF -DSDL2MIXER_DEPS_SHARED=OFF \
    -DSDL2MIXER_WAVE=ON -DSDL2MIXER_CMD=OFF -DSDL2MIXER_FLAC=OFF -DSDL2MIXER_MOD=OFF -DSDL2MIXER_MIDI=OFF \
    -DSDL2MIXER_MP3=OFF -DSDL2MIXER_OPUS=OFF -DSDL2MIXER_VORBIS=OFF
  # freetype reads gzip'd fonts through the zlib above: its own copy of zlib's code would clash with it at link.
  cmake_lib "$work/freetype-2.12.1" -DFT_REQUIRE_ZLIB=ON -DZLIB_ROOT="$prefix" -DFT_DISABLE_BZIP2=ON \
    -DFT_DISABLE_PNG=ON -DFT_DISABLE_HARFBUZZ=ON -DFT_DISABLE_BROTLI=ON
  cmake_lib "$work/SDL2_ttf-2.20.1" -DSDL2TTF_VENDORED=OFF -DSDL2TTF_SAMPLES=OFF -DSDL2TTF_HARFBUZZ=OFF
  cmake_lib "$work/box2d-2.4.1" -DBOX2D_BUILD_UNIT_TESTS=OFF -DBOX2D_BUILD_TESTBED=OFF -DBOX2D_BUILD_DOCS=OFF

  # Header-only libraries: Debian's installed headers and CMake package files, which find their headers
  # relative to themselves.
  mkdir -p "$prefix/include" "$prefix/share/cmake"
  cp -r /usr/include/nlohmann /usr/include/CLI "$prefix/include/"
  cp -r /usr/share/cmake/nlohmann_json /usr/share/cmake/CLI11 "$prefix/share/cmake/"

  # Every library's licence notice, shipped next to the built page.
  local lic=$prefix/licenses
  mkdir -p "$lic"
  cp "$work/zlib-1.2.13.dfsg/README" "$lic/zlib.txt"
  cp "$work/SDL2-2.26.5/LICENSE.txt" "$lic/SDL2.txt"
  cp "$work/SDL2_image-2.6.3/LICENSE.txt" "$lic/SDL2_image.txt"
  cp "$work/SDL2_mixer-2.6.2/LICENSE.txt" "$lic/SDL2_mixer.txt"
  cp "$work/SDL2_ttf-2.20.1/LICENSE.txt" "$lic/SDL2_ttf.txt"
  cat "$work/freetype-2.12.1/LICENSE.TXT" "$work/freetype-2.12.1/docs/FTL.TXT" >"$lic/freetype.txt"
  cp "$work/box2d-2.4.1/LICENSE" "$lic/box2d.txt"
  cp /usr/share/doc/nlohmann-json3-dev/copyright "$lic/nlohmann_json.txt"
  cp /usr/share/doc/libcli11-dev/copyright "$lic/CLI11.txt"

  rm -rf "$work"
  echo "$key" >"$prefix/.complete"
}

if [ ! -f "$prefix/.complete" ]; then
  build_deps
fi
if [ $mode = deps ]; then
  echo "$prefix"
  exit 0
fi

# --- the game -------------------------------------------------------------------------------------------------
echo "web: building the game in $build"
emcmake cmake -S "$here" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DVETGAME_WEB_DEPS="$prefix" >/dev/null
# The browser tests also get their own site, the game's with the fixture scenes laid over it (web-test/).
targets=(vetgame)
[ $mode = test ] && targets+=(web_test_site)
cmake --build "$build" --target "${targets[@]}" -j "$jobs"
site=$build/web
# Every library's licence notice beside the page, and the interface font's (the page carries the font).
mkdir -p "$site/licenses"
cp "$prefix"/licenses/*.txt "$site/licenses/"
cp /usr/share/doc/fonts-dejavu-core/copyright "$site/licenses/DejaVu_fonts.txt"
cp "$here/third_party/nanosvg/LICENSE.txt" "$site/licenses/nanosvg.txt"

if [ $mode = build ]; then
  exit 0
fi
if [ $mode = serve ]; then
  echo "web: serving $site on http://$host:$port/ (Ctrl-C stops)"
  if [ "$host" = 127.0.0.1 ]; then
    echo "web: for a phone on the same network: scripts/web.sh --host 0.0.0.0"
  else
    for a in $(hostname -I 2>/dev/null); do
      case $a in *:*) ;; *) echo "web: on a phone on the same network, open http://$a:$port/" ;; esac
    done
  fi
  exec python3 -m http.server "$port" --bind "$host" --directory "$site"
fi

# --- browser tests and figures ----------------------------------------------------------------------------------
# puppeteer-core (it drives the machine's Chromium; it downloads no browser) goes into the cache, keyed by the
# committed lock file.
npm_key=$(cat "$here/tests/web/package.json" "$here/tests/web/package-lock.json" | sha1sum | cut -c1-12)
modules=$cache/npm-$npm_key
if [ ! -d "$modules/node_modules/puppeteer-core" ]; then
  echo "web: installing the browser test's npm packages into $modules"
  rm -rf "$modules"; mkdir -p "$modules"
  cp "$here/tests/web/package.json" "$here/tests/web/package-lock.json" "$modules/"
  (cd "$modules" && npm ci --no-audit --no-fund --loglevel=error) || exit 1
fi
export VETGAME_NODE_MODULES=$modules/node_modules VETGAME_WEB_SITE=$site VETGAME_WEB_TEST_SITE=$build/web-test

if [ $mode = test ]; then
  exec node --test --test-concurrency=1 "$here"/tests/web/*.test.mjs
fi

# The baseline page of the figures: bare SDL, compiled as the game is in its Release build (-O3) and linked
# against the same libraries.
bare=$build/bare
mkdir -p "$bare"
cp "$here/bench/web/bare.html" "$bare/index.html"
cp "$here/content/sprites/common/vet_room.svg" "$bare/picture.svg"
(cd "$bare" && em++ -std=c++20 -O3 -DNDEBUG -Wall -Wextra -Werror -I"$prefix/include" -I"$prefix/include/SDL2" \
  "$here/bench/web/bare_page.cpp" -o bare.js -L"$prefix/lib" -lSDL2_image -lSDL2 -sMIN_WEBGL_VERSION=2 \
  -sALLOW_MEMORY_GROWTH=1 --preload-file picture.svg)
VETGAME_WEB_BARE=$bare exec node "$here/bench/web/web_bench.mjs"
