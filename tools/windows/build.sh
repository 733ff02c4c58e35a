#!/usr/bin/env bash
# The game for 64-bit Windows, made on Debian:
#   tools/windows/build.sh [OUT]        (default out/windows)
# brings mingw-w64, wine and NSIS from Debian, builds the SDL family from Debian's source packages
# once (tools/windows/deps.sh, cached outside the checkout), cross-builds the game and its tests,
# runs the tests under wine, and writes OUT/skarrow-VERSION-windows-x64.zip and
# OUT/skarrow-VERSION-setup.exe, then starts the zip's game under wine on a virtual display
# (tools/windows/smoke.sh). Fails, loudly, on the first thing that goes wrong.
# SKARROW_WINDOWS_BUILD moves the build folder (default build-windows); SKARROW_WINDOWS_SMOKE=0
# leaves out the start on a virtual display.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
source=$(cd "$here/../.." && pwd)
out=$(mkdir -p "${1:-$source/out/windows}" && cd "${1:-$source/out/windows}" && pwd)
build=${SKARROW_WINDOWS_BUILD:-$source/build-windows}
step() { printf '\n== %s (%s)\n' "$*" "$(date +%T)"; }
started=$(date +%s)

# What the build needs, from Debian.
needed=(mingw-w64-x86-64-dev g++-mingw-w64-x86-64-posix gcc-mingw-w64-x86-64-posix
        binutils-mingw-w64-x86-64 wine wine64 nsis googletest cmake ninja-build pkg-config
        dpkg-dev zip unzip xvfb xauth xdotool imagemagick python3-reportlab python3-fonttools)
source "$here/../lib/debian-packages.sh"
need_packages "${needed[@]}"

step "the SDL family for Windows"
prefix=$(bash "$here/deps.sh")
echo "from $prefix"

# A wine prefix from the start: the build itself runs one program under wine (the list of the
# characters the game draws, to which its fonts are cut), as the tests later do.
source "$here/wine-env.sh"
# Whatever fails, the wine prefix and its server go with this script.
trap wine_stop EXIT
wine_start
export WINEPATH="$(winepath -w "$prefix/bin");$(winepath -w /usr/x86_64-w64-mingw32/lib)"

step "cross-building the game and its tests"
launcher=()
command -v ccache >/dev/null && launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache -DCMAKE_C_COMPILER_LAUNCHER=ccache)
cmake -S "$source" -B "$build" -G Ninja -DCMAKE_TOOLCHAIN_FILE="$source/cmake/mingw-w64-x86_64.cmake" \
  -DCMAKE_PREFIX_PATH="$prefix" -DCMAKE_BUILD_TYPE=Release -DCMAKE_CXX_FLAGS_RELEASE="-O2 -DNDEBUG" \
  -DSKARROW_BENCHMARKS=OFF -DSKARROW_MANUAL=ON "${launcher[@]}" >/dev/null
# The game, its manuals and what its tests run; not the developers' tools.
targets=(skarrow skarrow_manual skarrow_autoplay $(cd "$source/tests" && for d in */; do
  [[ -n $(find "$d" -maxdepth 2 -name '*.cpp') && $d != support/ ]] && echo "test_${d%/}"; done))
cmake --build "$build" -j"${JOBS:-2}" --target "${targets[@]}"
# The release's number (NEWS's newest), as the program's version block has it.
version=$(sed -n 's/^SKARROW_RELEASE:INTERNAL=//p' "$build/CMakeCache.txt")

# The DLLs that go beside the program: the SDL family's and the thread library GCC's runtime uses.
runtime_dlls=("$prefix"/bin/*.dll /usr/x86_64-w64-mingw32/lib/libwinpthread-1.dll)
bash "$here/check-imports.sh" "$build/skarrow.exe" "${runtime_dlls[@]}"

step "the tests under wine"
ctest --test-dir "$build" -j"${JOBS:-2}" --output-on-failure --timeout 600
# The tests need no display; the smoke test makes a prefix of its own on its virtual display.
wine_stop
unset WINEPREFIX WINEPATH

step "the zip"
stage=$out/stage
name=skarrow-$version
rm -rf "$stage" && mkdir -p "$stage/$name"
dir=$stage/$name
cp "$build/skarrow.exe" "${runtime_dlls[@]}" "$dir/"
x86_64-w64-mingw32-strip "$dir"/*.exe "$dir"/*.dll
cp -r "$source/assets/pictures" "$build/fonts" "$dir/"
mkdir -p "$dir/Data"
cp -r "$source/assets/sound" "$dir/Data/Sound"
find "$dir/pictures" "$dir/fonts" "$dir/Data/Sound" -type f ! \( -name '*.png' -o -name '*.ttf' -o -name '*.txt' -o -name '*.mp3' \) -delete
sed "s/@VERSION@/$version/" "$here/README.txt" | sed 's/$/\r/' > "$dir/README.txt"
sed 's/$/\r/' "$source/LICENSE" > "$dir/LICENSE.txt"
# The licences of everything shipped: the SDL family's and what it carries (kept by deps.sh), the
# thread library's (Debian's record of mingw-w64's licences), the fonts' and the game's own.
mkdir -p "$dir/licenses"
cp "$prefix"/licenses/*.txt "$dir/licenses/"
cp /usr/share/doc/mingw-w64-x86-64-dev/copyright "$dir/licenses/libwinpthread.txt"
for f in "$source"/assets/fonts/*.txt; do cp "$f" "$dir/licenses/fonts-$(basename "$f")"; done
cp "$source/LICENSE" "$dir/licenses/Skarrow.txt"
sed -i 's/\r*$/\r/' "$dir"/licenses/*.txt
# The player's manuals, made by this build (the game looks for them in manual/).
mkdir -p "$dir/manual" && cp "$build"/manual/*.pdf "$dir/manual/"
zip_file=$out/$name-windows-x64.zip
rm -f "$zip_file"
(cd "$stage" && zip -qr9X "$zip_file" "$name")

step "the installer"
setup=$out/$name-setup.exe
# What the installer puts in place, and what its uninstaller takes away again: these files and
# the folders they leave empty, never the player's records.
(
  cd "$dir"
  find . -type d | sort | while read -r d; do
    win=${d#.}; win=${win//\//\\}
    echo "SetOutPath \"\$INSTDIR$win\""
    find "$d" -maxdepth 1 -type f | sort | while read -r f; do echo "File \"$dir/${f#./}\""; done
  done > "$stage/install-files.nsh"
  find . -type f | sort | while read -r f; do
    f=${f#./}; echo "Delete \"\$INSTDIR\\${f//\//\\}\""
  done > "$stage/uninstall-files.nsh"
  find . -mindepth 1 -type d | sort -r | while read -r d; do
    d=${d#./}; echo "RMDir \"\$INSTDIR\\${d//\//\\}\""
  done >> "$stage/uninstall-files.nsh"
  # The same list in the install folder, for the next version's installer: files, then folders
  # (ending in a backslash), deepest first.
  { find . -type f | sort | while read -r f; do f=${f#./}; printf '%s\r\n' "${f//\//\\}"; done
    find . -mindepth 1 -type d | sort -r | while read -r d; do d=${d#./}; printf '%s\\\r\n' "${d//\//\\}"; done
  } > "$stage/files.txt"
)
# The welcome page says which release this is and what is new in it, from NEWS.
python3 "$source/tools/release/notes.py" nsis "$stage/release.nsh"
[[ $(sed -n 's/^!define RELEASE "\(.*\)"$/\1/p' "$stage/release.nsh") == "$version" ]] || {
  echo "build.sh: the build's release $version is not NEWS's newest" >&2; exit 1; }
makensis -V2 -DVERSION="$version" -DLISTS="$stage" -DOUTFILE="$setup" \
  -DICON="$source/assets/windows/skarrow.ico" "$here/installer.nsi"

if [[ ${SKARROW_WINDOWS_SMOKE:-1} != 0 ]]; then
  step "the zip's game and the installer under wine"
  bash "$here/smoke.sh" "$zip_file" "$setup" "$out/smoke"
fi
rm -rf "$stage"
ls -l "$zip_file" "$setup"
echo "Windows build done in $(( $(date +%s) - started )) s"
