#!/usr/bin/env bash
# Builds the game for the browser into OUT (default out/web): index.html, the program
# (skarrow.*.js, skarrow.*.wasm), the game's files in two packages (start.*, music.*), the page's
# scripts, precompressed copies and the licences (see publish.py). Any static web server can
# host the folder.
#   tools/web/build.sh [OUT]
# SKARROW_WEB_MEASURE=1 also builds the developer's frame-pacing page into OUT-measure.
# Brings Debian's emscripten where it is missing, and builds the SDL family from Debian's source
# packages once into a cache folder outside the checkout (tools/sdl-family.sh:
# ${XDG_CACHE_HOME:-~/.cache}/skarrow/web-deps-KEY, KEY naming everything that shapes it).
set -euo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
here=$root/tools/web
out=$(realpath -m "${1:-$root/out/web}")
start=$SECONDS

source "$root/tools/lib/debian-packages.sh"
need_packages emcc:emscripten ninja:ninja-build cmake:cmake xz:xz-utils brotli:brotli \
  python3-fonttools
# Debian's node does not look in Debian's own module folder, where emscripten's helpers are.
export NODE_PATH=/usr/share/nodejs${NODE_PATH:+:$NODE_PATH}

# The SDL family, built once for this emscripten and these build steps.
deps=$(bash "$root/tools/sdl-family.sh" web)
echo "web build: SDL family ready after $((SECONDS - start)) s"

# The game, built for size: -Oz (and binaryen's optimiser at the link) makes the program 8%
# smaller than -O3 did, at the same processor time per frame (0.26-0.30 ms either way, measured
# with the frame-pacing page in Chromium).
build=$root/build-web
emcmake cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release \
  -DCMAKE_CXX_FLAGS_RELEASE="-Oz -DNDEBUG" -DCMAKE_C_FLAGS_RELEASE="-Oz -DNDEBUG" \
  -DCMAKE_EXE_LINKER_FLAGS_RELEASE=-Oz \
  -DSKARROW_TESTS=OFF -DSKARROW_BENCHMARKS=OFF -DSKARROW_WEB_DEPS="$deps" >/dev/null
nice cmake --build "$build" -j2 --target skarrow
echo "web build: game built after $((SECONDS - start)) s"

# What an earlier build put there goes; nothing else in the folder is touched.
mkdir -p "$out"
rm -rf "$out/page" "$out/licences" "$out/icons" "$out"/*.{js,wasm,data,gz,br,html,webmanifest}
python3 "$here/publish.py" "$out" "$build" "$root" "$deps/licenses"
# The frame-pacing measure, a page of its own with a program of its own: a developer's tool,
# kept out of the player's folder.
if [[ ${SKARROW_WEB_MEASURE:-0} == 1 ]]; then
  nice cmake --build "$build" -j2 --target skarrow_frame_pacing
  measure=$out-measure
  mkdir -p "$measure"
  python3 "$here/publish.py" "$measure" "$build" "$root" "$deps/licenses" skarrow_frame_pacing
  echo "web build: the frame-pacing page is $measure/index.html (tools/web/test/measure.js)"
fi
echo "web build: $out ready after $((SECONDS - start)) s ($(du -sh "$out" | cut -f1))"
