#!/usr/bin/env bash
# Makes a release: every file a player downloads, each named with the release, checked as CI
# checks it, with their checksums.
#   tools/release.sh VERSION          (VERSION: NEWS's newest release, e.g. 3.0.1)
# From a clean checkout only (no changed or untracked file), whose NEWS names VERSION as its
# newest release and whose Debian changelog and metainfo agree with it (tools/release/notes.py).
# On the way:
# - builds the game with its tests and runs them all;
# - keeps this release's records for the later releases' tests: where tests/records/corpus/VERSION
#   is missing, skarrow_corpus writes it and it is committed; where it is there, this build must
#   write the very same files;
# - tags the commit vVERSION where the tag is missing (a tag on another commit is refused);
# - writes into out/release/VERSION/:
#     skarrow-VERSION.tar.gz                 the source (git archive of the tag)
#     skarrow_VERSION_ARCH.deb, skarrow-data_VERSION_all.deb
#                                            built, linted, installed, started and purged
#                                            (tools/package/check-deb.sh)
#     skarrow-VERSION-windows-x64.zip, skarrow-VERSION-setup.exe
#                                            built, tested and played under wine (tools/windows/build.sh)
#     skarrow-VERSION-web.tar.gz             the browser's folder, played in Chromium (tools/web/)
#     SHA256SUMS
# Installing packages and the Debian package's check need root (CI's machine is). Stops at the
# first thing that fails.
set -euo pipefail
repo=$(cd "$(dirname "$0")/.." && pwd)
cd "$repo"
started=$SECONDS
step() { printf '\n=== release: %s (%d s)\n' "$*" $((SECONDS - started)); }
die() { echo "release.sh: $*" >&2; exit 1; }

[ $# -eq 1 ] || die "usage: tools/release.sh VERSION (NEWS's newest release)"
version=$1
[[ $version =~ ^[0-9]+\.[0-9]+\.[0-9]+$ ]] || die "$version is not a release number like 3.0.1"
[ -z "$(git status --porcelain)" ] || die "the checkout has changes or untracked files; release from a clean one"
newest=$(python3 tools/release/notes.py newest)
[ "$newest" = "$version" ] || die "NEWS's newest release is $newest, not $version"
python3 tools/release/notes.py check || die "the Debian changelog or the metainfo disagree with NEWS"
tag=v$version
if tagged=$(git rev-parse -q --verify "refs/tags/$tag^{commit}"); then
  [ "$tagged" = "$(git rev-parse HEAD)" ] || die "$tag already names another commit ($tagged)"
fi

out=$repo/out/release/$version
work=$repo/out/release/work-$version
rm -rf "$out" "$work"
mkdir -p "$out" "$work"
jobs=${JOBS:-4}
export CI=${CI:-1}  # the checks skip nothing, as under CI

step "the game and all its tests"
build=$repo/build-release
cmake -S . -B "$build" -DSKARROW_TESTS=ON -DSKARROW_BENCHMARKS=OFF >/dev/null
cmake --build "$build" -j"$jobs"
[ "$("$build/skarrow" --version)" = "Skarrow $version" ] || die "the game calls itself $("$build/skarrow" --version)"
ctest --test-dir "$build" -j"$jobs" --output-on-failure

step "this release's records for the later releases"
corpus=tests/records/corpus/$version
"$build/tests/skarrow_corpus" "$work/corpus" >/dev/null
if [ -d "$corpus" ]; then
  diff -r "$corpus" "$work/corpus" || die "this build writes other records than $corpus holds"
else
  [ -z "$(git tag --points-at HEAD "$tag")" ] || die "$tag is made but $corpus is missing"
  mkdir -p "$(dirname "$corpus")"
  cp -r "$work/corpus" "$corpus"
  cmake --build "$build" -j"$jobs" --target test_corpus >/dev/null
  "$build/tests/test_corpus" >/dev/null || die "the new corpus $corpus does not read back"
  git add "$corpus"
  git commit -q -m "Records of release $version kept for the tests of every later release"
  echo "committed $corpus"
fi
if ! git rev-parse -q --verify "refs/tags/$tag" >/dev/null; then
  git tag -a "$tag" -m "Skarrow $version"
  echo "tagged $(git rev-parse --short HEAD) $tag"
fi

step "the source archive"
git archive --format=tar.gz --prefix="skarrow-$version/" -o "$out/skarrow-$version.tar.gz" "$tag"

step "the Debian packages"
bash tools/package/check-deb.sh "$work/deb"
arch=$(dpkg --print-architecture)
for deb in "skarrow_${version}_$arch.deb" "skarrow-data_${version}_all.deb"; do
  [ "$(dpkg-deb -f "$work/deb/$deb" Version)" = "$version" ] || die "$deb is not version $version"
  cp "$work/deb/$deb" "$out/"
done

step "Windows"
bash tools/windows/build.sh "$work/windows"
cp "$work/windows/skarrow-$version-windows-x64.zip" "$work/windows/skarrow-$version-setup.exe" "$out/"

step "the browser"
# Archived as built, then played in Chromium: the check's own files stay out of the archive.
web=$work/web/skarrow-$version-web
bash tools/web/build.sh "$web"
python3 -c 'import json, sys; sys.exit(json.load(open(sys.argv[1]))["version"] != sys.argv[2])' \
  "$web/manifest.webmanifest" "$version" || die "the web manifest does not name $version"
tar -C "$work/web" --sort=name --owner=0 --group=0 --numeric-owner \
  --mtime="@$(git log -1 --format=%ct "$tag")" -czf "$out/skarrow-$version-web.tar.gz" "skarrow-$version-web"
bash tools/web/check.sh "$web"

step "the checksums"
(cd "$out" && sha256sum skarrow* >SHA256SUMS && sha256sum --quiet -c SHA256SUMS)
rm -rf "$work"
ls -l "$out"
echo "release $version made in $((SECONDS - started)) s: $out"
