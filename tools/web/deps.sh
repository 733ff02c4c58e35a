#!/usr/bin/env bash
# Builds SDL2, FreeType, SDL2_ttf, SDL2_image and SDL2_mixer for the browser from Debian's source
# packages, as static libraries, into PREFIX. Run once: build.sh keeps PREFIX in a cache folder
# named after everything that shapes it.
#   deps.sh SOURCES PREFIX      (SOURCES: where fetch-sources.sh put the Debian source packages)
set -euo pipefail
src=${1:?usage: deps.sh SOURCES PREFIX}
prefix=${2:?usage: deps.sh SOURCES PREFIX}
here=$(cd "$(dirname "$0")" && pwd)
work=$prefix.work
rm -rf "$work" "$prefix"
mkdir -p "$work" "$prefix"

unpack() {  # unpack PACKAGE -> prints the unpacked folder
  local tarball
  tarball=$(ls "$src"/"$1"_*.orig.tar.* | grep -v -- '-ft2' | grep -v '\.asc$' | head -1)
  mkdir -p "$work/$1"
  tar -xf "$tarball" -C "$work/$1" --strip-components=1
  echo "$1"
}

build() {  # build FOLDER [cmake options...]
  local dir=$work/$1
  shift
  nice emcmake cmake -S "$dir" -B "$dir/build" -G Ninja -DCMAKE_BUILD_TYPE=Release \
    -DCMAKE_INSTALL_PREFIX="$prefix" -DCMAKE_PREFIX_PATH="$prefix" -DCMAKE_FIND_ROOT_PATH="$prefix" \
    -DBUILD_SHARED_LIBS=OFF -DCMAKE_POSITION_INDEPENDENT_CODE=OFF -DSDL2_DIR="$prefix/lib/cmake/SDL2" "$@" >"$dir.configure.log" 2>&1 ||
    { tail -40 "$dir.configure.log"; echo "web deps: configuring $dir failed" >&2; exit 1; }
  nice cmake --build "$dir/build" -j2 >"$dir.build.log" 2>&1 ||
    { tail -40 "$dir.build.log"; echo "web deps: building $dir failed" >&2; exit 1; }
  cmake --install "$dir/build" >/dev/null
}

# SDL itself through a small build of its own (see sdl2/CMakeLists.txt).
sdl=$(unpack libsdl2)
nice emcmake cmake -S "$here/sdl2" -B "$work/$sdl/build" -G Ninja -DCMAKE_BUILD_TYPE=Release \
  -DSDL_SOURCE="$work/$sdl" -DCMAKE_INSTALL_PREFIX="$prefix" >"$work/$sdl.configure.log" 2>&1 ||
  { tail -40 "$work/$sdl.configure.log"; echo "web deps: configuring SDL failed" >&2; exit 1; }
nice cmake --build "$work/$sdl/build" -j2 >"$work/$sdl.build.log" 2>&1 ||
  { grep -B2 -A8 "error" "$work/$sdl.build.log" | head -60; echo "web deps: building SDL failed" >&2; exit 1; }
cmake --install "$work/$sdl/build" >/dev/null

ft=$(unpack freetype)
build "$ft" -DFT_DISABLE_ZLIB=ON -DFT_DISABLE_BZIP2=ON -DFT_DISABLE_PNG=ON \
  -DFT_DISABLE_HARFBUZZ=ON -DFT_DISABLE_BROTLI=ON

ttf=$(unpack libsdl2-ttf)
build "$ttf" -DSDL2TTF_HARFBUZZ=OFF -DSDL2TTF_VENDORED=OFF -DSDL2TTF_SAMPLES=OFF \
  -DFREETYPE_INCLUDE_DIRS="$prefix/include/freetype2" -DFREETYPE_LIBRARY="$prefix/lib/libfreetype.a"

img=$(unpack libsdl2-image)
build "$img" -DSDL2IMAGE_BACKEND_STB=ON -DSDL2IMAGE_VENDORED=OFF -DSDL2IMAGE_SAMPLES=OFF \
  -DSDL2IMAGE_DEPS_SHARED=OFF -DSDL2IMAGE_AVIF=OFF -DSDL2IMAGE_JXL=OFF -DSDL2IMAGE_TIF=OFF \
  -DSDL2IMAGE_WEBP=OFF -DSDL2IMAGE_SVG=OFF -DSDL2IMAGE_JPG_SAVE=OFF

mix=$(unpack libsdl2-mixer)
build "$mix" -DSDL2MIXER_SAMPLES=OFF -DSDL2MIXER_DEPS_SHARED=OFF -DSDL2MIXER_VENDORED=OFF \
  -DSDL2MIXER_MP3_DRMP3=ON -DSDL2MIXER_MP3_MPG123=OFF -DSDL2MIXER_MOD=OFF -DSDL2MIXER_OPUS=OFF \
  -DSDL2MIXER_FLAC_LIBFLAC=OFF -DSDL2MIXER_MIDI=OFF -DSDL2MIXER_MIDI_FLUIDSYNTH=OFF \
  -DSDL2MIXER_MIDI_TIMIDITY=OFF -DSDL2MIXER_CMD=OFF

rm -rf "$work"
touch "$prefix/complete"
