# Sourced by the scripts that run the real game on a virtual display, with `build` set: starts a
# virtual display of its own (exported as DISPLAY) and makes `work`, a copy of the game's folder
# with records of its own (English settings, so no language chooser). When the script exits, the
# game whose process id is in `game` (waited for through `parent`, when set) is killed, the
# display stopped and the copy removed.
source "$(dirname "${BASH_SOURCE[0]}")/../lib/virtual-display.sh"
work=$(mktemp -d)
game=
trap 'set +e; { [ -n "$game" ] && kill -KILL $game && wait ${parent:-$game}; stop_virtual_display; } 2>/dev/null
      rm -rf "$work"' EXIT
start_virtual_display

cp "$build/skarrow" "$work/"
ln -s "$build/pictures" "$work/pictures"
ln -s "$build/fonts" "$work/fonts"
mkdir -p "$work/Data"
ln -s "$build/Data/Sound" "$work/Data/Sound"
printf '3,0,0,4,0,#TRUE#,50,25,75\r\n' >"$work/Data/Settings"
