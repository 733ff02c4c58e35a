#!/usr/bin/env bash
# The Debian package from end to end, as CI runs it after the test suite: builds it from a clean
# copy without the tests (they have just run), runs lintian on the package and its source, checks
# the package's files, installs both packages into this machine, starts the installed game on a virtual
# display as a user with an empty home until the main menu shows, quits it, purges the package
# and checks that nothing of it is left while the player's own records stay.
# Installing needs root (CI is). Outside CI a game of Skarrow already installed here is left alone
# and the installing part skipped, as is the whole where the package tools are missing; under CI
# (CI set, as .ci/run does) nothing is skipped: what would be is a failure, and packages left
# installed by an earlier run fail the check and are purged, so the next run starts clean. Once
# installed, they are purged again however the check ends.
# Usage: tools/package/check-deb.sh [OUT]   (OUT: out/deb-check). Ends with "N passed, N failed".
set -uo pipefail
repo=$(cd "$(dirname "$0")/../.." && pwd)
out=$(mkdir -p "${1:-$repo/out/deb-check}" && cd "${1:-$repo/out/deb-check}" && pwd)
passed=0
failed=0
skipped=0
pass() { passed=$((passed + 1)); }
fail() { failed=$((failed + 1)); echo "FAIL: $*"; }
check() { if eval "$2"; then pass; else fail "$1"; fi; }
skip() {
  if [ -n "${CI:-}" ]; then fail "$* (not skipped under CI)"; else skipped=$((skipped + 1)); echo "skipped: $*"; fi
}
finish() {
  echo "$passed passed, $failed failed, $skipped skipped"
  [ "$failed" -eq 0 ]
  exit
}

for tool in dpkg-buildpackage dh lintian; do
  if ! command -v "$tool" >/dev/null; then
    skip "the Debian package: $tool is not installed (tools/install-deps.sh --all brings dpkg-dev, debhelper and lintian)"
    finish
  fi
done

# The build: the game alone, as DEB_BUILD_OPTIONS=nocheck makes it.
start=$(date +%s)
if ! "$repo/tools/package/deb.sh" --nocheck "$out"; then
  fail "the package builds"
  finish
fi
pass
echo "The package build took $(( $(date +%s) - start )) s"
# The game (built for this machine) and its pictures and sounds (the same on every machine).
debs=("$out"/skarrow_*_"$(dpkg --print-architecture)".deb "$out"/skarrow-data_*_all.deb)
dsc=$(ls "$out"/skarrow_*.dsc)
packages=(skarrow skarrow-data)

# lintian on the package and its source: no errors, no warnings (its own status says); the rest
# is shown.
lintian --fail-on error,warning --display-info --show-overrides "$dsc" "${debs[@]}" \
  >"$out/lintian.txt" 2>&1
lintian_status=$?
echo "lintian:"
sed 's/^/  /' "$out/lintian.txt"
check "lintian: no errors and no warnings (status $lintian_status)" '[ "$lintian_status" -eq 0 ]'

# The files: the game where Debian puts games, its own files beside the desktop's.
for deb in "${debs[@]}"; do dpkg-deb -c "$deb"; done | awk '{ $1 = $2 = $3 = $4 = $5 = ""; sub(/^ +/, ""); print }' >"$out/files.txt"
has() { grep -qxF -- "$1" "$out/files.txt"; }
check "the game in /usr/games" 'has ./usr/games/skarrow'
check "its pictures in /usr/share/games/skarrow" 'has ./usr/share/games/skarrow/pictures/LogoAnim24.png'
check "its sounds" 'has ./usr/share/games/skarrow/sound/Voice/ZarnikPresents.mp3 && has ./usr/share/games/skarrow/sound/Music/ && has ./usr/share/games/skarrow/sound/Effect/'
# The fonts: each one the game ships is in the package, as a file or as one of the links of
# debian/skarrow-data.links (source, then link) into Debian's font packages, and nothing else is.
links=$(awk 'NF == 2 && $2 ~ /^usr\/share\/games\/skarrow\/fonts\// { print $2, $1 }' "$repo/debian/skarrow-data.links")
packed_fonts=$(grep -oE '^\./usr/share/games/skarrow/fonts/[^ ]+' "$out/files.txt" | sed 's|.*/||' | sort)
shipped_fonts=$(cd "$repo/assets/fonts" && ls -1 ./*.ttf ./*.otf 2>/dev/null | sed 's|.*/||' | sort)
check "the fonts the game ships, each in the package" '[ -n "$shipped_fonts" ] && [ "$packed_fonts" = "$shipped_fonts" ] || { echo "packed: $packed_fonts"; echo "shipped: $shipped_fonts"; false; }'
while read -r link source; do
  [ -n "$link" ] || continue
  check "$link: a link to /$source" 'grep -qE "^\./$link -> (/?[^ ]*/)?$(basename "$source")$" "$out/files.txt"'
done <<<"$links"
check "the menu entry" 'has ./usr/share/applications/org.skarrow.skarrow.desktop'
check "the AppStream metainfo" 'has ./usr/share/metainfo/org.skarrow.skarrow.metainfo.xml'
check "the icons" '[ "$(grep -c "^./usr/share/icons/hicolor/.*/apps/skarrow.png$" "$out/files.txt")" -eq 9 ]'
check "the manual page in section 6" 'has ./usr/share/man/man6/skarrow.6.gz'
check "the copyright" 'has ./usr/share/doc/skarrow/copyright'
check "nothing outside /usr/games and /usr/share" '! grep -vE "^\./(usr/(games|share)(/.*)?|usr/?)?$" "$out/files.txt"'

if [ "$(id -u)" -ne 0 ]; then
  skip "installing the package: needs root"
  finish
fi
installed() {
  dpkg-query -W -f='${db:Status-Status}\n' "${packages[@]}" 2>/dev/null | grep -qvx not-installed
}
purge() { DEBIAN_FRONTEND=noninteractive apt-get purge -y -qq "${packages[@]}" >"$out/purge.log" 2>&1; }
if installed; then
  if [ -z "${CI:-}" ]; then
    skip "installing the package: skarrow is already installed on this machine and is left as it is"
    finish
  fi
  # Left by an interrupted run, or by hand: this run fails, and purges them so that the next
  # one starts clean.
  fail "skarrow was installed before the check began (purged now: the next run starts clean)"
  if ! purge || installed; then
    cat "$out/purge.log"
    fail "the packages left installed purge"
    finish
  fi
fi

# The player: a user with an empty home where players' homes are, so that a purge that touched
# them would be seen.
player=$(mktemp -d /home/skarrow-player.XXXXXX 2>/dev/null || mktemp -d)
records="$player/.local/share/Skarrow/Skarrow/Data"
source "$repo/tools/lib/virtual-display.sh"
game=
# However the check ends from here on: the game and its display stopped, the packages purged.
cleanup() {
  [ -n "$game" ] && kill "$game" 2>/dev/null
  stop_virtual_display
  if installed; then purge || echo "could not purge ${packages[*]}: see $out/purge.log"; fi
  rm -rf "$player"
}
trap cleanup EXIT
trap 'exit 130' INT TERM

# Installing, with the font packages it depends on and nothing they merely recommend.
if ! DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${debs[@]}" \
     >"$out/install.log" 2>&1; then
  cat "$out/install.log"
  fail "the package installs"
  finish
fi
pass
dpkg-query -L "${packages[@]}" | sort -u >"$out/installed.txt"
check "the installed files are as packed (dpkg --verify)" '[ -z "$(dpkg --verify "${packages[@]}")" ]'
check "no link in the install that leads nowhere" '[ -z "$(find -L /usr/share/games/skarrow -type l)" ]'
# Each font link ends at the very font the game ships, byte for byte.
while read -r link source; do
  [ -n "$link" ] || continue
  shipped="$repo/assets/fonts/$(basename "$link")"
  check "/$link is the font the game ships" '[ "$(readlink -f "/$link")" = "/$source" ] && cmp -s "/$link" "$shipped"'
done <<<"$links"
check "the game on the players' path" '[ "$(PATH=/usr/local/bin:/usr/bin:/bin:/usr/local/games:/usr/games command -v skarrow)" = /usr/games/skarrow ]'
check "the manual page found" '! command -v man >/dev/null || [ "$(man -w 6 skarrow)" = /usr/share/man/man6/skarrow.6.gz ]'

# The installed game, started by name by a user with an empty home, up to its main menu and out
# through it: the check Debian's autopkgtest runs too (debian/tests/installed-game).
if command -v Xvfb >/dev/null && command -v xdotool >/dev/null && command -v import >/dev/null; then
  bash "$repo/debian/tests/installed-game" "$out" "$player" >"$out/installed-game.txt" 2>&1
  game_status=$?
  sed 's/^/  /' "$out/installed-game.txt"
  check "the installed game starts to its main menu and ends through it" '[ "$game_status" -eq 0 ]'
else
  skip "starting the installed game: needs Xvfb, xdotool and ImageMagick (xvfb, xdotool, imagemagick)"
fi
check "the game wrote nothing into its install (dpkg --verify)" '[ -z "$(dpkg --verify "${packages[@]}")" ]'
check "no file beside the installed ones" '[ "$(find /usr/share/games/skarrow | sort)" = "$(grep "^/usr/share/games/skarrow" "$out/installed.txt")" ]'

# Purging leaves no file of the package, and the player's own records where they are, as they
# are. Without the game's own, a records folder stands in for them.
if [ ! -d "$records" ]; then
  mkdir -p "$records"
  printf '3,0,0,4,0,#TRUE#,50,25,75\r\n' >"$records/Settings"
fi
records_before=$(cd "$records" && find . -type f -exec sha256sum {} + | sort)
check "the package purges" 'purge || { cat "$out/purge.log"; false; }'
left=$(while read -r path; do
         if [ -L "$path" ] || [ -f "$path" ]; then echo "$path"; fi
       done <"$out/installed.txt")
check "no file of the package left" '[ -z "$left" ] || { echo "$left"; false; }'
check "none of its own folders left" '[ ! -e /usr/share/games/skarrow ] && [ ! -e /usr/share/doc/skarrow ] && [ ! -e /usr/share/doc/skarrow-data ]'
check "dpkg forgets the packages" '[ -z "$(dpkg-query -W -f="\${db:Status-Status}\n" "${packages[@]}" 2>/dev/null | grep -vx not-installed)" ]'
records_after=$(cd "$records" 2>/dev/null && find . -type f -exec sha256sum {} + | sort)
check "the player's records stay as they were" '[ -n "$records_before" ] && [ "$records_after" = "$records_before" ]'
finish
