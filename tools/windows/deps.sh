#!/usr/bin/env bash
# Builds SDL2, SDL2_ttf, SDL2_mixer, SDL2_image and FreeType for 64-bit Windows from Debian's
# source packages, once: the result is kept in a folder outside the checkout named after the
# packages' versions and the options below, so later builds reuse it.
#   tools/windows/deps.sh            prints the prefix (building it first when it is missing)
# SKARROW_WINDOWS_CACHE moves the cache (default ~/.cache/skarrow).
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
toolchain=$(cd "$here/../../cmake" && pwd)/mingw-w64-x86_64.cmake
cache=${SKARROW_WINDOWS_CACHE:-${XDG_CACHE_HOME:-$HOME/.cache}/skarrow}
jobs=${JOBS:-2}
packages=(libsdl2 libsdl2-ttf libsdl2-mixer libsdl2-image freetype)

# A private apt configuration that knows the source packages of the system's own suite, so the
# system's lists stay untouched. apt checks the signatures as it does for binaries.
apt_dir=$cache/apt
mkdir -p "$apt_dir/lists/partial"
suite=$(. /etc/os-release && echo "$VERSION_CODENAME")
echo "deb-src [signed-by=/usr/share/keyrings/debian-archive-keyring.gpg] http://deb.debian.org/debian $suite main" \
  > "$apt_dir/sources.list"
apt_opts=(-o Dir::Etc::SourceList="$apt_dir/sources.list" -o Dir::Etc::SourceParts=/dev/null
          -o Dir::State::Lists="$apt_dir/lists" -o Debug::NoLocking=1 -o APT::Sandbox::User=root)
if ! ls "$apt_dir/lists/"*Sources* >/dev/null 2>&1 || [[ -n ${SKARROW_REFRESH_SOURCES:-} ]]; then
  apt-get "${apt_opts[@]}" update -qq >&2
fi

versions=()
for p in "${packages[@]}"; do
  v=$(apt-cache "${apt_opts[@]}" showsrc "$p" | awk '/^Version:/{print $2; exit}')
  [[ -n $v ]] || { echo "deps: no source package $p" >&2; exit 1; }
  versions+=("$p=$v")
done

# The key: package versions, this script (its options) and the toolchain file.
key=$( { printf '%s\n' "${versions[@]}"; cat "$0" "$toolchain"; x86_64-w64-mingw32-g++-posix --version | head -1; } \
       | sha256sum | cut -c1-16)
prefix=$cache/windows-deps-$key
if [[ -f $prefix/.complete ]]; then
  echo "$prefix"
  exit 0
fi

work=$cache/windows-deps-work
rm -rf "$work" "$prefix"
mkdir -p "$work/src"
( cd "$work/src" && apt-get "${apt_opts[@]}" source --download-only -qq "${versions[@]}" >&2 )
for dsc in "$work"/src/*.dsc; do
  ( cd "$work/src" && dpkg-source --no-check -x "$dsc" >/dev/null )
done
srcdir() { find "$work/src" -maxdepth 1 -mindepth 1 -type d -name "$1-[0-9]*" | head -1; }

build() { # name source-dir cmake-options...
  local name=$1 src=$2; shift 2
  echo "deps: building $name" >&2
  cmake -S "$src" -B "$work/build-$name" -G Ninja -DCMAKE_TOOLCHAIN_FILE="$toolchain" \
    -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX="$prefix" -DCMAKE_PREFIX_PATH="$prefix" \
    -DBUILD_SHARED_LIBS=ON "$@" >"$work/$name.log" 2>&1 \
  && cmake --build "$work/build-$name" -j"$jobs" >>"$work/$name.log" 2>&1 \
  && cmake --install "$work/build-$name" >>"$work/$name.log" 2>&1 \
  || { tail -40 "$work/$name.log" >&2; echo "deps: $name failed (log: $work/$name.log)" >&2; exit 1; }
}

build sdl2 "$(srcdir libsdl2)" -DSDL_TEST=OFF -DSDL_STATIC=OFF -DSDL_SHARED=ON
build freetype "$(srcdir freetype)" -DFT_DISABLE_ZLIB=ON -DFT_DISABLE_BZIP2=ON -DFT_DISABLE_PNG=ON \
  -DFT_DISABLE_HARFBUZZ=ON -DFT_DISABLE_BROTLI=ON
build sdl2-ttf "$(srcdir libsdl2-ttf)" -DSDL2TTF_HARFBUZZ=OFF -DSDL2TTF_VENDORED=OFF -DSDL2TTF_SAMPLES=OFF
build sdl2-mixer "$(srcdir libsdl2-mixer)" -DSDL2MIXER_VENDORED=OFF -DSDL2MIXER_SAMPLES=OFF \
  -DSDL2MIXER_MP3_DRMP3=ON -DSDL2MIXER_MP3_MPG123=OFF -DSDL2MIXER_MOD=OFF -DSDL2MIXER_OPUS=OFF \
  -DSDL2MIXER_FLAC_LIBFLAC=OFF -DSDL2MIXER_FLAC_DRFLAC=OFF -DSDL2MIXER_MIDI=OFF -DSDL2MIXER_WAVPACK=OFF \
  -DSDL2MIXER_VORBIS=STB
build sdl2-image "$(srcdir libsdl2-image)" -DSDL2IMAGE_VENDORED=OFF -DSDL2IMAGE_BACKEND_STB=ON \
  -DSDL2IMAGE_SAMPLES=OFF -DSDL2IMAGE_TESTS=OFF -DSDL2IMAGE_AVIF=OFF -DSDL2IMAGE_JXL=OFF \
  -DSDL2IMAGE_TIF=OFF -DSDL2IMAGE_WEBP=OFF
# The licences travel with the libraries (the sources go below): each library's own, and the notices
# of the code bundled into them, cut from the sources where they stand at a file's start or end.
licenses=$prefix/licenses
mkdir -p "$licenses"
notice() { # name file [first-line-pattern [last-line-pattern; default: to the file's end]]
  [[ -f $2 ]] || { echo "deps: no licence at $2" >&2; exit 1; }
  if (($# == 2)); then cp "$2" "$licenses/$1.txt"
  elif (($# == 3)); then sed -n "/$3/,\$p" "$2" > "$licenses/$1.txt"
  else sed -n "/$3/,/$4/p" "$2" > "$licenses/$1.txt"; fi
  [[ -s $licenses/$1.txt ]] || { echo "deps: no licence text in $2" >&2; exit 1; }
}
sdl=$(srcdir libsdl2) mixer=$(srcdir libsdl2-mixer) image=$(srcdir libsdl2-image) ft=$(srcdir freetype)
notice SDL2 "$sdl/LICENSE.txt"
notice SDL2-hidapi "$sdl/src/hidapi/LICENSE-bsd.txt"
notice SDL2_ttf "$(srcdir libsdl2-ttf)/LICENSE.txt"
notice SDL2_mixer "$mixer/LICENSE.txt"
notice SDL2_mixer-dr_mp3 "$mixer/src/codecs/dr_libs/LICENSE"
notice SDL2_mixer-stb_vorbis "$mixer/src/codecs/stb_vorbis/stb_vorbis.h" '^This software is available under 2 licenses'
notice SDL2_image "$image/LICENSE.txt"
notice SDL2_image-stb_image "$image/stb_image.h" '^This software is available under 2 licenses'
notice SDL2_image-miniz "$image/miniz.h" '^  This is free and unencumbered'
notice SDL2_image-nanosvg "$image/nanosvg.h" 'Copyright (c) 2013' '^ \*\/'
notice SDL2_image-qoi "$image/qoi.h" '^-- LICENSE' '^SOFTWARE\.$'
notice SDL2_image-tiny_jpeg "$image/tiny_jpeg.h" '==== License ====' '^ \*\/'
notice FreeType-FTL "$ft/docs/FTL.TXT"
notice FreeType "$ft/LICENSE.TXT"
printf '%s\n' "${versions[@]}" > "$prefix/VERSIONS"
touch "$prefix/.complete"
rm -rf "$work"
echo "$prefix"
