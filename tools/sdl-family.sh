#!/usr/bin/env bash
# Builds the SDL family (SDL2, FreeType, SDL2_ttf, SDL2_image, SDL2_mixer) for a cross target from
# Debian's source packages, once: the result is kept in a folder outside the checkout named after
# the target, the packages' versions and everything below that shapes it, so later builds reuse it.
#   tools/sdl-family.sh windows   64-bit Windows (mingw-w64), DLLs
#   tools/sdl-family.sh web       the browser (emscripten), static libraries
# prints the prefix (building it first when it is missing). The prefix is complete once it holds
# .complete; licenses/ keeps the libraries' licences and the notices of the code bundled into them,
# for whoever ships them.
# The cache is SKARROW_DEPS_CACHE, else SKARROW_WINDOWS_CACHE, else ${XDG_CACHE_HOME:-~/.cache}/skarrow;
# JOBS compilers at once (default 2); SKARROW_REFRESH_SOURCES=1 reads the archive's lists again.
# Builds beside each other (CI next to a developer's build, two checkouts) share the cache: one
# builds a target at a time (a lock per target), each in a work folder of its own, and one that
# had to wait says so and uses what the first one built.
set -euo pipefail
target=${1:-}
root=$(cd "$(dirname "$0")/.." && pwd)
cache=${SKARROW_DEPS_CACHE:-${SKARROW_WINDOWS_CACHE:-${XDG_CACHE_HOME:-$HOME/.cache}/skarrow}}
jobs=${JOBS:-2}
packages=(libsdl2 libsdl2-ttf libsdl2-mixer libsdl2-image freetype)
say() { echo "sdl-family ($target): $*" >&2; }
source "$root/tools/lib/debian-packages.sh"
need_packages dpkg-source:dpkg-dev ninja:ninja-build cmake:cmake  # dpkg-source unpacks the packages with Debian's patches

# What differs between the targets: how CMake is run, how the libraries are linked, what names
# the compiler, and how SDL itself is built.
case $target in
  windows)
    toolchain=$root/cmake/mingw-w64-x86_64.cmake
    configure=(cmake -DCMAKE_TOOLCHAIN_FILE="$toolchain")
    linking=(-DBUILD_SHARED_LIBS=ON)
    compiler() { x86_64-w64-mingw32-g++-posix --version | head -1; }
    image_parts=()
    shaping=("$toolchain")
    ;;
  web)
    configure=(emcmake cmake)
    linking=(-DBUILD_SHARED_LIBS=OFF -DCMAKE_POSITION_INDEPENDENT_CODE=OFF)
    compiler() { emcc --version | head -1; }
    # Every byte is downloaded: no SVG pictures, no JPEG writing.
    image_parts=(-DSDL2IMAGE_SVG=OFF -DSDL2IMAGE_JPG_SAVE=OFF)
    # SDL's own configure would start emcc for each of a few hundred checks: a small build of
    # its own instead (tools/web/sdl2/CMakeLists.txt).
    shaping=("$root"/tools/web/sdl2/*)
    ;;
  *) echo "usage: tools/sdl-family.sh windows|web" >&2; exit 2 ;;
esac

# A private apt configuration that knows the source packages of the system's own suite, so the
# system's lists stay untouched. apt checks the signatures as it does for binaries.
apt_dir=$cache/apt
mkdir -p "$apt_dir/lists/partial"
suite=$(. /etc/os-release && echo "${VERSION_CODENAME:-bookworm}")
echo "deb-src [signed-by=/usr/share/keyrings/debian-archive-keyring.gpg] http://deb.debian.org/debian $suite main" \
  > "$apt_dir/sources.list"
apt_opts=(-o Dir::Etc::SourceList="$apt_dir/sources.list" -o Dir::Etc::SourceParts=/dev/null
          -o Dir::State::Lists="$apt_dir/lists" -o Debug::NoLocking=1 -o APT::Sandbox::User=root)
# apt's own locks are off for these private lists, so one reader of the archive at a time.
exec 8>"$cache/apt.lock"
flock 8
if ! ls "$apt_dir/lists/"*Sources* >/dev/null 2>&1 || [[ -n ${SKARROW_REFRESH_SOURCES:-} ]]; then
  # Without --error-on=any, apt-get update ends well even when no list could be downloaded.
  apt-get "${apt_opts[@]}" --error-on=any update -qq >&2 ||
    { say "cannot read the list of source packages from Debian's archive (is the network there?)"; exit 1; }
fi
versions=()
for p in "${packages[@]}"; do
  v=$(apt-cache "${apt_opts[@]}" showsrc "$p" | awk '/^Version:/{print $2; exit}')
  [[ -n $v ]] || { say "no source package $p"; exit 1; }
  versions+=("$p=$v")
done
exec 8>&-

# The key: the target, the packages' versions, this script (its options), what shapes the
# target's build and its compiler.
key=$( { echo "$target"; printf '%s\n' "${versions[@]}"; cat "$0" "${shaping[@]}"; compiler; } \
       | sha256sum | cut -c1-16)
prefix=$cache/$target-deps-$key
if [[ -f $prefix/.complete ]]; then
  echo "$prefix"
  exit 0
fi

# One build of a target at a time. The lock ends with this process, however it ends; whoever
# waited for it finds the prefix complete, or builds it afresh where the first one failed.
lock=$cache/$target-deps.lock
exec 9>"$lock"
waited=
if ! flock -n 9; then
  say "another build of the SDL family for $target is running (lock $lock): waiting for its $prefix"
  flock 9
  waited=1
fi
# Another build may have finished between the look above and the lock.
if [[ -f $prefix/.complete ]]; then
  say "another build finished it meanwhile: using $prefix"
  echo "$prefix"
  exit 0
fi
[[ -n $waited ]] && say "the other build left no complete prefix: building it here"
say "building into $prefix"
work=$(mktemp -d "$cache/$target-deps-work.XXXXXX")
rm -rf "$prefix"
mkdir -p "$work/src"
( flock 8 && cd "$work/src" && apt-get "${apt_opts[@]}" source --download-only -qq "${versions[@]}" >&2 ) \
  8>"$cache/apt.lock" ||
  { say "cannot download the source packages from Debian's archive (is the network there?)"; exit 1; }
for dsc in "$work"/src/*.dsc; do
  ( cd "$work/src" && dpkg-source --no-check -x "$dsc" >/dev/null )
done
srcdir() { find "$work/src" -maxdepth 1 -mindepth 1 -type d -name "$1-[0-9]*" | head -1; }

build() { # name source-dir cmake-options...
  local name=$1 src=$2 roots=(); shift 2
  # Emscripten's toolchain searches only its own root: the prefix becomes one.
  [[ $target == web ]] && roots=(-DCMAKE_FIND_ROOT_PATH="$prefix")
  say "building $name"
  nice "${configure[@]}" -S "$src" -B "$work/build-$name" -G Ninja -DCMAKE_BUILD_TYPE=Release \
    -DCMAKE_INSTALL_PREFIX="$prefix" -DCMAKE_PREFIX_PATH="$prefix" \
    -DSDL2_DIR="$prefix/lib/cmake/SDL2" "${linking[@]}" "${roots[@]}" "$@" >"$work/$name.log" 2>&1 \
  && nice cmake --build "$work/build-$name" -j"$jobs" >>"$work/$name.log" 2>&1 \
  && cmake --install "$work/build-$name" >>"$work/$name.log" 2>&1 \
  || { tail -40 "$work/$name.log" >&2; say "$name failed (log: $work/$name.log)"; exit 1; }
}

if [[ $target == web ]]; then
  build sdl2 "$root/tools/web/sdl2" -DSDL_SOURCE="$(srcdir libsdl2)"
else
  build sdl2 "$(srcdir libsdl2)" -DSDL_TEST=OFF -DSDL_STATIC=OFF -DSDL_SHARED=ON
fi
# What the game needs of each add-on and no more (TrueType fonts, PNG, MP3 and Ogg Vorbis), from
# the add-ons' own sources: nothing else of Debian's is built for the target.
build freetype "$(srcdir freetype)" -DFT_DISABLE_ZLIB=ON -DFT_DISABLE_BZIP2=ON -DFT_DISABLE_PNG=ON \
  -DFT_DISABLE_HARFBUZZ=ON -DFT_DISABLE_BROTLI=ON
freetype_library=$(find "$prefix/lib" -maxdepth 1 -name 'libfreetype*.a' | sort | tail -1)
build sdl2-ttf "$(srcdir libsdl2-ttf)" -DSDL2TTF_HARFBUZZ=OFF -DSDL2TTF_VENDORED=OFF -DSDL2TTF_SAMPLES=OFF \
  -DFREETYPE_INCLUDE_DIRS="$prefix/include/freetype2" -DFREETYPE_LIBRARY="$freetype_library"
build sdl2-image "$(srcdir libsdl2-image)" -DSDL2IMAGE_VENDORED=OFF -DSDL2IMAGE_BACKEND_STB=ON \
  -DSDL2IMAGE_DEPS_SHARED=OFF -DSDL2IMAGE_SAMPLES=OFF -DSDL2IMAGE_TESTS=OFF -DSDL2IMAGE_AVIF=OFF \
  -DSDL2IMAGE_JXL=OFF -DSDL2IMAGE_TIF=OFF -DSDL2IMAGE_WEBP=OFF "${image_parts[@]}"
build sdl2-mixer "$(srcdir libsdl2-mixer)" -DSDL2MIXER_VENDORED=OFF -DSDL2MIXER_SAMPLES=OFF \
  -DSDL2MIXER_DEPS_SHARED=OFF -DSDL2MIXER_MP3_DRMP3=ON -DSDL2MIXER_MP3_MPG123=OFF -DSDL2MIXER_MOD=OFF \
  -DSDL2MIXER_OPUS=OFF -DSDL2MIXER_FLAC_LIBFLAC=OFF -DSDL2MIXER_FLAC_DRFLAC=OFF -DSDL2MIXER_MIDI=OFF \
  -DSDL2MIXER_MIDI_FLUIDSYNTH=OFF -DSDL2MIXER_MIDI_TIMIDITY=OFF -DSDL2MIXER_WAVPACK=OFF \
  -DSDL2MIXER_VORBIS=STB -DSDL2MIXER_CMD=OFF
# The licences travel with the libraries (the sources go below): each library's own, and the notices
# of the code bundled into them, cut from the sources where they stand at a file's start or end.
licenses=$prefix/licenses
mkdir -p "$licenses"
notice() { # name file [first-line-pattern [last-line-pattern; default: to the file's end]]
  [[ -f $2 ]] || { say "no licence at $2"; exit 1; }
  if (($# == 2)); then cp "$2" "$licenses/$1.txt"
  elif (($# == 3)); then sed -n "/$3/,\$p" "$2" > "$licenses/$1.txt"
  else sed -n "/$3/,/$4/p" "$2" > "$licenses/$1.txt"; fi
  [[ -s $licenses/$1.txt ]] || { say "no licence text in $2"; exit 1; }
}
sdl=$(srcdir libsdl2) mixer=$(srcdir libsdl2-mixer) image=$(srcdir libsdl2-image) ft=$(srcdir freetype)
notice SDL2 "$sdl/LICENSE.txt"
notice SDL2-hidapi "$sdl/src/hidapi/LICENSE-bsd.txt"
notice SDL2-yuv2rgb "$sdl/src/video/yuv2rgb/LICENSE"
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
