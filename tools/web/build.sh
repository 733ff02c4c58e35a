#!/usr/bin/env bash
# Builds the game for the browser into OUT (default out/web): index.html, the program
# (skarrow.js, skarrow.wasm) and the game's files in one package (data.js, skarrow.data). Any
# static web server can host the folder.
#   tools/web/build.sh [OUT]
# Brings Debian's emscripten where it is missing, and builds the SDL family from Debian's source
# packages once into a cache folder outside the checkout (tools/sdl-family.sh:
# ${XDG_CACHE_HOME:-~/.cache}/skarrow/web-deps-KEY, KEY naming everything that shapes it).
set -euo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
here=$root/tools/web
out=$(realpath -m "${1:-$root/out/web}")
start=$SECONDS

source "$root/tools/lib/debian-packages.sh"
need_packages emcc:emscripten ninja:ninja-build cmake:cmake xz:xz-utils
# Debian's node does not look in Debian's own module folder, where emscripten's helpers are.
export NODE_PATH=/usr/share/nodejs${NODE_PATH:+:$NODE_PATH}

# The SDL family, built once for this emscripten and these build steps.
deps=$(bash "$root/tools/sdl-family.sh" web)
echo "web build: SDL family ready after $((SECONDS - start)) s"

# The game.
build=$root/build-web
emcmake cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release \
  -DSKARROW_TESTS=OFF -DSKARROW_BENCHMARKS=OFF -DSKARROW_WEB_DEPS="$deps" >/dev/null
nice cmake --build "$build" -j2 --target skarrow skarrow_frame_pacing
echo "web build: game built after $((SECONDS - start)) s"

# The page and the game's files: pictures and fonts as the installed game keeps them, beside the
# program's folder in share/skarrow (the browser's program folder is the root).
mkdir -p "$out"
cp "$build/skarrow.js" "$build/skarrow.wasm" "$out/"
cp "$build/skarrow.html" "$out/index.html"
# (Its reminder to link with FORCE_FILESYSTEM, which cmake/WebSdl.cmake does, is shown only
# when it fails.)
packed=$(python3 /usr/share/emscripten/tools/file_packager.py "$out/skarrow.data" \
  --js-output="$out/data.js" --preload "$root/assets/pictures@/share/skarrow/pictures" \
  "$root/assets/fonts@/share/skarrow/fonts" "$root/assets/sound@/share/skarrow/sound" \
  --use-preload-cache --no-node --exclude '*.txt' 2>&1) || { echo "$packed" >&2; exit 1; }
# The frame-pacing measure, as a page of its own (measure.html).
cp "$build/skarrow_frame_pacing.js" "$build/skarrow_frame_pacing.wasm" "$out/"
cp "$build/skarrow_frame_pacing.html" "$out/measure.html"
echo "web build: $out ready after $((SECONDS - start)) s ($(du -sh "$out" | cut -f1))"
