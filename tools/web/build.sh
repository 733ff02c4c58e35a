#!/usr/bin/env bash
# Builds the game for the browser into OUT (default out/web): index.html, the program
# (skarrow.*.js, skarrow.*.wasm), the game's files in two packages (start.*, music.*), the page's
# scripts, precompressed copies and the licences (see publish.py). Any static web server can
# host the folder.
#   tools/web/build.sh [OUT]
# SKARROW_WEB_MEASURE=1 also builds the developer's frame-pacing page into OUT-measure.
# Brings Debian's emscripten where it is missing (as root), and builds the SDL family from
# Debian's source packages once into a cache folder outside the checkout
# (${XDG_CACHE_HOME:-~/.cache}/skarrow/web-deps-KEY, KEY naming everything that shapes it).
set -euo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
here=$root/tools/web
out=$(realpath -m "${1:-$root/out/web}")
cache=${XDG_CACHE_HOME:-$HOME/.cache}/skarrow
start=$SECONDS

need=()
command -v emcc >/dev/null || need+=(emscripten)
command -v ninja >/dev/null || need+=(ninja-build)
command -v cmake >/dev/null || need+=(cmake)
command -v xz >/dev/null || need+=(xz-utils)
command -v brotli >/dev/null || need+=(brotli)
if ((${#need[@]})); then
  if [[ $(id -u) != 0 ]]; then
    echo "web build: missing ${need[*]}: run as root once, or apt-get install them" >&2
    exit 1
  fi
  DEBIAN_FRONTEND=noninteractive apt-get install -y -q --no-install-recommends "${need[@]}" >/dev/null
fi
# Debian's node does not look in Debian's own module folder, where emscripten's helpers are.
export NODE_PATH=/usr/share/nodejs${NODE_PATH:+:$NODE_PATH}

# The SDL family, built once for this emscripten and these build steps.
bash "$here/fetch-sources.sh" "$cache/web-src"
key=$( (emcc --version | head -1; cat "$here/deps.sh" "$here"/sdl2/*;
        cd "$cache/web-src" && cat ./*.dsc) | sha256sum | cut -c1-16)
deps=$cache/web-deps-$key
if [[ ! -e $deps/complete ]]; then
  echo "web build: building the SDL family for the browser into $deps"
  bash "$here/deps.sh" "$cache/web-src" "$deps"
fi
echo "web build: SDL family ready after $((SECONDS - start)) s"

# The game.
build=$root/build-web
emcmake cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release \
  -DSKARROW_TESTS=OFF -DSKARROW_BENCHMARKS=OFF -DSKARROW_WEB_DEPS="$deps" >/dev/null
nice cmake --build "$build" -j2 --target skarrow
echo "web build: game built after $((SECONDS - start)) s"

# What an earlier build put there goes; nothing else in the folder is touched.
mkdir -p "$out"
rm -rf "$out/page" "$out/licences" "$out/icons" "$out"/*.{js,wasm,data,gz,br,html,webmanifest}
python3 "$here/publish.py" "$out" "$build" "$root" "$cache/web-src"
# The frame-pacing measure, a page of its own with a program of its own: a developer's tool,
# kept out of the player's folder.
if [[ ${SKARROW_WEB_MEASURE:-0} == 1 ]]; then
  nice cmake --build "$build" -j2 --target skarrow_frame_pacing
  measure=$out-measure
  mkdir -p "$measure"
  python3 "$here/publish.py" "$measure" "$build" "$root" "$cache/web-src" skarrow_frame_pacing
  echo "web build: the frame-pacing page is $measure/index.html (tools/web/test/measure.js)"
fi
echo "web build: $out ready after $((SECONDS - start)) s ($(du -sh "$out" | cut -f1))"
