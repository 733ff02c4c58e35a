#!/bin/sh
# Installs the built game into a temporary prefix, as a player or a package would, and checks
# the tree: every file in its place, the desktop entry, the metainfo and the manual page passing
# their validators (each skipped where its tool is not installed), and the installed game
# starting from there with records of each user's own and nothing written into the install.
# Usage: check_install.sh BUILD_FOLDER [BINDIR [DATADIR]], the folders of the program and of its
# pictures, fonts and sounds below the prefix (bin and share/skarrow unless the build chose others).
# Ends with "N passed, N failed".
build="$1"
bindir="${2:-bin}"
datadir="${3:-share/skarrow}"
source="$(cd "$(dirname "$0")/../.." && pwd)"
work="$(mktemp -d)"
# cmake --install writes its list of files into the build folder; the player's own list, from a
# real install, is put back at the end so that uninstalling still finds it.
manifest="$build/install_manifest.txt"
[ -f "$manifest" ] && cp -p "$manifest" "$work/manifest.kept"
restore() {
  if [ -f "$work/manifest.kept" ]; then cp -p "$work/manifest.kept" "$manifest"; else rm -f "$manifest"; fi
  rm -rf "$work"
}
trap restore EXIT
prefix="$work/prefix"
passed=0
failed=0
pass() { passed=$((passed + 1)); }
fail() { failed=$((failed + 1)); echo "FAIL: $*"; }
check() { if eval "$2"; then pass; else fail "$1"; fi; }

if ! cmake --install "$build" --prefix "$prefix" >"$work/install.log" 2>&1; then
  cat "$work/install.log"
  echo "0 passed, 1 failed"
  exit 1
fi

share="$prefix/share"
data="$prefix/$datadir"
top="$(printf '%s\n' "${bindir%%/*}" share | sort -u | tr "\n" " ")"
check "the game in $bindir/" '[ -x "$prefix/$bindir/skarrow" ]'
check "only $top at the top" '[ "$(ls "$prefix" | tr "\n" " ")" = "$top" ]'
check "pictures" '[ -f "$data/pictures/LogoAnim24.png" ] && [ "$(ls "$data/pictures" | wc -l)" -ge 80 ]'
check "fonts with their licences" '[ -f "$data/fonts/Title.ttf" ] && [ -f "$data/fonts/LICENSE-Title.txt" ]'
for channel in Music Effect Voice; do
  check "sounds: $channel" '[ -n "$(ls "$data/sound/$channel"/*.mp3 2>/dev/null)" ]'
done
check "the start-up voice" '[ -f "$data/sound/Voice/ZarnikPresents.mp3" ]'
check "no file of the game is writable by others" '[ -z "$(find "$prefix" -type f -perm /022)" ]'
desktop="$share/applications/org.skarrow.skarrow.desktop"
metainfo="$share/metainfo/org.skarrow.skarrow.metainfo.xml"
check "the desktop entry" '[ -f "$desktop" ] && grep -q "^Exec=skarrow$" "$desktop" && grep -q "^Icon=skarrow$" "$desktop"'
check "the metainfo" '[ -f "$metainfo" ]'
for size in 16 22 24 32 48 64 128 256 512; do
  check "icon ${size}x${size}" '[ -f "$share/icons/hicolor/${size}x${size}/apps/skarrow.png" ]'
done
check "the manual page" '[ -f "$share/man/man6/skarrow.6" ]'
check "the licence" '[ -f "$share/doc/skarrow/LICENSE" ]'
for language in $(grep -v '^#' "$source/src/text/languages.tsv" | cut -f1); do
  [ -f "$source/docs/manual/$language.md" ] || continue  # a language without a manual of its own
  check "the manual skarrow-manual-$language.pdf" '[ -s "$share/doc/skarrow/skarrow-manual-$language.pdf" ]'
done

if command -v desktop-file-validate >/dev/null; then
  check "desktop-file-validate" 'desktop-file-validate "$desktop"'
else
  echo "skipped: desktop-file-validate is not installed (Debian's desktop-file-utils)"
fi
if command -v appstreamcli >/dev/null; then
  # Strictly valid, with what software centres need: the content rating, this release, its
  # screenshots from the repository, the launchable and the developer.
  release="$(sed -n 's/^SKARROW_RELEASE:INTERNAL=//p' "$build/CMakeCache.txt")"
  check "the metainfo of release $release, strictly valid and complete" 'python3 "$source/tests/install/check_metainfo.py" "$metainfo" "$release" "$source"'
  check "appstreamcli validate-tree (the metainfo with its desktop entry and icons)" 'appstreamcli validate-tree --no-net "$prefix" >"$work/tree.log" 2>&1 || { cat "$work/tree.log"; false; }'
else
  echo "skipped: appstreamcli is not installed (Debian's appstream)"
fi
if command -v man >/dev/null; then
  check "the manual page reads without warnings" '[ -z "$(man --warnings -E UTF-8 -l -Tutf8 -Z "$share/man/man6/skarrow.6" 2>&1 >/dev/null)" ]'
else
  echo "skipped: man is not installed"
fi

# The installed game, started by two users in turn on a display of SDL's own: it starts (the
# language chooser waits), ends cleanly when told to, keeps a records folder of each user's own,
# and leaves the install as it was.
find "$prefix" -exec ls -ld --time-style=+%s.%N {} + | sort >"$work/before"
for user in ann bob; do
  home="$work/$user"
  records="$home/.local/share/Skarrow/Skarrow/Data"
  mkdir -p "$home"
  HOME="$home" SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy env -u XDG_DATA_HOME \
    "$prefix/$bindir/skarrow" >"$work/$user.log" 2>&1 &
  game=$!
  # The records folder is made once SDL has started (and listens for the end signal).
  for _ in $(seq 100); do [ -d "$records" ] && break; sleep 0.1; done
  check "records of $user's own" '[ -d "$records" ]'
  kill -TERM "$game" 2>/dev/null
  wait "$game"
  status=$?
  check "the installed game starts and ends cleanly for $user (status $status)" '[ "$status" -eq 0 ] || { cat "$work/$user.log"; false; }'
done
find "$prefix" -exec ls -ld --time-style=+%s.%N {} + | sort >"$work/after"
check "nothing written into the install" 'cmp -s "$work/before" "$work/after" || diff "$work/before" "$work/after"'

# Uninstalling takes away every file and the game's own folders.
cp "$manifest" "$work/manifest.test"
check "uninstall" 'cmake -DMANIFEST="$work/manifest.test" -P "$source/cmake/Uninstall.cmake" >"$work/uninstall.log" 2>&1'
check "no file left after uninstalling" '[ -z "$(find "$prefix" -type f)" ] && [ ! -e "$data" ] && [ ! -e "$share/doc/skarrow" ]'

echo "$passed passed, $failed failed"
[ "$failed" -eq 0 ]
