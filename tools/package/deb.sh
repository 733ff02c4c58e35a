#!/usr/bin/env bash
# Builds the Debian package of the game from a clean copy of this checkout (its tracked files as
# they stand, uncommitted changes included; untracked files left out) and puts the package, its
# source package and the build's log in OUT (out/deb unless given).
#   tools/package/deb.sh [--nocheck] [OUT]
# --nocheck builds the game alone, without building or running the tests (DEB_BUILD_OPTIONS=nocheck
# and the nocheck build profile, so the tests' build dependencies are not needed either). Options
# the caller gives in DEB_BUILD_OPTIONS are kept.
# Where ccache is installed, the compiler goes through it, so a second build is quick.
set -euo pipefail
nocheck=
if [ "${1:-}" = --nocheck ]; then nocheck=1; shift; fi
repo=$(cd "$(dirname "$0")/../.." && pwd)
out=$(mkdir -p "${1:-$repo/out/deb}" && cd "${1:-$repo/out/deb}" && pwd)

for tool in dpkg-buildpackage dpkg-parsechangelog dh git; do
  command -v "$tool" >/dev/null || { echo "deb.sh: $tool is missing (bash tools/install-deps.sh --all brings it)" >&2; exit 2; }
done
version=$(dpkg-parsechangelog -l "$repo/debian/changelog" -S Version)
# The copy is built under OUT at a fixed path, so that ccache finds its earlier objects.
work="$out/build"
src="$work/skarrow-$version"
rm -rf "$work" "$out"/skarrow_* "$out"/skarrow-data_* "$out"/skarrow-dbgsym_*
mkdir -p "$work"
trap 'rm -rf "$work"' EXIT
snapshot=$(git -C "$repo" stash create)
git -C "$repo" archive --prefix="skarrow-$version/" "${snapshot:-HEAD}" | tar -x -C "$work"

# The caller's DEB_BUILD_OPTIONS (nocheck, parallel=N, noopt...) stand, as Debian's tools honour
# them; all cores unless the caller named how many, nocheck added by --nocheck.
options=${DEB_BUILD_OPTIONS:-}
has_option() { [[ " $options " =~ [[:space:]]$1[[:space:]] ]]; }
has_option 'parallel=[0-9]+' || options="$options parallel=$(nproc)"
profiles=()
if [ -n "$nocheck" ]; then
  has_option nocheck || options="nocheck $options"
  profiles=(--build-profiles=nocheck)
fi
options=$(echo $options)
if command -v ccache >/dev/null; then
  export CMAKE_CXX_COMPILER_LAUNCHER=${CMAKE_CXX_COMPILER_LAUNCHER:-ccache}
  # debhelper gives the build a home of its own, so the cache's folder is named before it starts;
  # paths below the copy count as relative, so another OUT finds the same objects.
  CCACHE_DIR=${CCACHE_DIR:-$(ccache -k cache_dir)}
  export CCACHE_DIR CCACHE_BASEDIR=${CCACHE_BASEDIR:-$src} CCACHE_NOHASHDIR=${CCACHE_NOHASHDIR:-1}
fi
echo "Building skarrow $version (DEB_BUILD_OPTIONS=\"$options\"), log in $out/build.log"
start=$(date +%s)
if ! (cd "$src" && DEB_BUILD_OPTIONS="$options" dpkg-buildpackage -us -uc "${profiles[@]}") \
     >"$out/build.log" 2>&1; then
  tail -n 40 "$out/build.log"
  echo "deb.sh: the package build failed; the whole log is $out/build.log" >&2
  exit 1
fi
mv "$work"/skarrow_* "$work"/skarrow-data_* "$work"/skarrow-dbgsym_* "$out"/ 2>/dev/null || true
echo "Built in $(( $(date +%s) - start )) s:"
ls -1 "$out"/skarrow_* "$out"/skarrow-data_* "$out"/skarrow-dbgsym_* 2>/dev/null
