#!/usr/bin/env bash
# The Windows game under wine on a virtual display, as a player gets it:
#  1. the zip, unpacked into a folder whose name has spaces and accents: the first start reaches
#     the language chooser and the main menu and writes its settings beside the program; a game
#     started there and saved in the shop (Save & Quit) leaves the saved game in Data, whole and
#     in Windows' line ends; after a restart its code (SAV1) reads it back and the game resumes;
#     The zip carries the licences and the manuals; the game keeps its log beside its records
#     and leaves the user's application data alone;
#  2. the zip where Data beside the program cannot be a folder: the records go to %APPDATA%;
#  3. a start that fails (SDL asked for a video driver it does not have) says why in a message
#     box; once the box is closed with Enter the program ends with exit code 1;
#  4. the installer, silently (/S): the game, its Start menu entry and its entry in the list of
#     installed apps (with its size and support link); the installed game reaches the main menu;
#     installing over it while it runs gives up and leaves it as it is; installing over an
#     earlier version removes what that version listed and this one no longer ships; the silent
#     uninstaller removes the program and its entries and keeps the records.
# Screenshots of each step go to OUT. It runs in a wine prefix of its own, made once the virtual
# display is up: wine sizes its desktop when the prefix starts, and a prefix started without a
# display keeps a 1024×768 desktop on any display, so full screen would cover only that corner.
#   smoke.sh ZIP SETUP.exe OUT
# Needs wine, Xvfb, xdotool and ImageMagick (tools/windows/build.sh installs them).
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
zip=$(realpath "$1"); setup=$(realpath "$2"); out=$3
mkdir -p "$out" && out=$(cd "$out" && pwd)
source "$here/wine-env.sh"

failures=0
check() { # description, command
  if eval "$2"; then echo "ok   - $1"; else echo "FAIL - $1"; failures=$((failures + 1)); fi
}

source "$here/../lib/virtual-display.sh"
game=
cleanup() {
  [[ -n $game ]] && kill "$game" 2>/dev/null
  wine_stop
  stop_virtual_display
}
trap cleanup EXIT
start_virtual_display
export SDL_AUDIODRIVER=dummy
wine_start

window() { xdotool search --onlyvisible --name '^Skarrow$' 2>/dev/null | head -n 1; }
# Wine's windows on a display without a window manager get the keys only once focused.
press() {
  local w; w=$(window)
  [[ -n $w ]] && xdotool windowfocus "$w" 2>/dev/null
  xdotool "$@"
}
source "$here/../lib/screenshots.sh"
# The main menu's commands are green on the dark backdrop in the lower half of the screen.
menu_shows() {
  import -window root "$out/$1.png"
  green_below_middle "$out/$1.png"
}
start_game() { # folder (unix path)
  (cd "$1" && exec wine skarrow.exe >"$out/game.log" 2>&1) &
  game=$!
}
# The first start: the start-up screen, then the language chooser (English), until the settings
# are written in `records`; then the main menu fills the display and its opening sequence ends.
first_start() { # records folder
  for _ in $(seq 120); do
    [[ -f $1/Settings ]] && break
    [[ -n $(window) ]] && press key e
    sleep 0.5
  done
  sleep 18
}
quit_game() {
  press key Escape; sleep 1; press key Return
  for _ in $(seq 100); do kill -0 "$game" 2>/dev/null || break; sleep 0.2; done
  kill "$game" 2>/dev/null || true
  wait "$game" 2>/dev/null || true
  game=
}

# 1. The zip.
folder="$WINEPREFIX/drive_c/users/Public/Spiele mit Ümlaut é"
mkdir -p "$folder"
unzip -q "$zip" -d "$folder"
game_dir=$(find "$folder" -mindepth 1 -maxdepth 1 -type d -name 'skarrow-*')
data=$game_dir/Data
start_game "$game_dir"
first_start "$data"
check "the zip's game writes its settings beside itself, in a folder named with accents" "[[ -f '$data/Settings' ]]"
check "and its log there" "grep -q '^Skarrow started ' '$data/skarrow.log'"
check "and leaves the user's application data alone" \
  "[[ -z \$(find '$WINEPREFIX/drive_c/users' -ipath '*AppData/Roaming/Skarrow*' -print -quit) ]]"
# Each library's licence and the notices of the code it carries, the fonts' and the game's own.
licences=(SDL2 SDL2-hidapi SDL2_ttf SDL2_mixer SDL2_mixer-dr_mp3 SDL2_mixer-stb_vorbis SDL2_image
          SDL2_image-stb_image SDL2_image-miniz SDL2_image-nanosvg SDL2_image-qoi SDL2_image-tiny_jpeg
          FreeType FreeType-FTL libwinpthread fonts-LICENSE-Body fonts-LICENSE-Command
          fonts-LICENSE-Heavy fonts-LICENSE-Title fonts-GPL-2 Skarrow)
missing_licences=
for l in "${licences[@]}"; do [[ -s $game_dir/licenses/$l.txt ]] || missing_licences+=" $l"; done
check "the zip carries the licences of all it ships${missing_licences:+ (missing:$missing_licences)}" \
  "[[ -z '$missing_licences' ]] && grep -q 'The FreeType Project' '$game_dir/README.txt'"
manuals=
for code in $(grep -v '^#' "$here/../../src/text/languages.tsv" | cut -f1); do
  [[ -f $here/../../docs/manual/$code.md ]] && manuals+=" [[ -s '$game_dir/manual/skarrow-manual-$code.pdf' ]] &&"
done
check "and the manuals in every language" "$manuals true"
check "the zip's game reaches the main menu ($out/zip-main-menu.png)" "menu_shows zip-main-menu"
check "in full screen its window covers the whole display" \
  "xdotool getwindowgeometry \$(window) | grep -q \"Geometry: \$(display_size)\\\$\""
# A new game: the level message, then the shop; Esc there is Save & Quit.
press key F1; sleep 12
import -window root "$out/zip-shop.png"
press key Escape
for _ in $(seq 40); do [[ -f $data/SavedGame1 ]] && break; sleep 0.25; done
# What the shop saves for a game of level 1 that has not played a section yet, with CRLF.
check "Save & Quit wrote the saved game whole, with Windows line ends" \
  "[[ \$(od -An -c '$data/SavedGame1' | tr -d ' \n') = '3,1,0,0,1000,0,100,3,3,160,2500,0,112530\r\n' ]]"
check "no temporary left beside the records" "[[ -z \$(find '$data' -maxdepth 1 -name '.*' -type f) ]]"
sleep 2
check "back on the main menu after saving ($out/zip-saved.png)" "menu_shows zip-saved"
quit_game
start_game "$game_dir"
for _ in $(seq 60); do [[ -n $(window) ]] && break; sleep 0.5; done
sleep 22
saved_at=$(stat -c %y "$data/SavedGame1")
# Its code on the code entry screen resumes it: the level message, then the shop again, where
# Save & Quit writes it once more (had the code not read it back, the menu would still show and
# Esc would ask to quit instead).
press key F2; sleep 2; press type --delay 150 SAV1; sleep 0.5; press key Return; sleep 12
import -window root "$out/zip-resumed.png"
press key Escape
for _ in $(seq 40); do [[ $(stat -c %y "$data/SavedGame1") != "$saved_at" ]] && break; sleep 0.25; done
check "after a restart the code SAV1 reads the saved game back and the shop saves it again ($out/zip-resumed.png)" \
  "[[ \$(stat -c %y '$data/SavedGame1') != '$saved_at' && \$(tr -d '\r\n' <'$data/SavedGame1') = '3,1,0,0,1000,0,100,3,3,160,2500,0,112530' ]]"
sleep 2
quit_game

# 2. Where Data beside the program is a plain file, the records go to the user's application data.
cornered="$WINEPREFIX/drive_c/users/Public/Cornered"
mkdir -p "$cornered" && cp -r "$game_dir/." "$cornered/"
rm -rf "$cornered/Data" && echo "not a folder" > "$cornered/Data"
start_game "$cornered"
appdata=$(find "$WINEPREFIX/drive_c/users" -maxdepth 3 -type d -path '*/AppData/Roaming' | head -1)/Skarrow/Skarrow/Data
for _ in $(seq 120); do
  [[ -f $appdata/Settings ]] && break
  [[ -n $(window) ]] && press key e
  sleep 0.5
done
check "where Data cannot be a folder, the settings go to %APPDATA%\\Skarrow\\Skarrow\\Data" \
  "[[ -f '$appdata/Settings' && \$(cat '$cornered/Data') = 'not a folder' ]]"
sleep 2
kill "$game" 2>/dev/null; wait "$game" 2>/dev/null || true
game=
rm -rf "$cornered"

# 3. A start that fails: the message box, then exit code 1 once it is closed. Nobody would click
# it here, so it is closed with Enter, and the program is ended if it still runs after that.
(cd "$game_dir" && SDL_VIDEODRIVER=no-such-driver exec wine skarrow.exe >"$out/failed-start.log" 2>&1) &
game=$!
for _ in $(seq 60); do [[ -n $(window) ]] && break; sleep 0.5; done
sleep 1
import -window root "$out/failed-start.png"
# A light box in the middle of the black display, with the reason in it: found by its edges,
# since its size follows the fonts wine has.
check "a failed start says why in a message box ($out/failed-start.png)" \
  "[[ -n \$(window) ]] && grep -q 'Skarrow cannot start: ' '$out/failed-start.log' && \
   message_box_shows '$out/failed-start.png'"
press key Return
ended=
for _ in $(seq 50); do kill -0 "$game" 2>/dev/null || { ended=1; break; }; sleep 0.2; done
status=0; [[ -n $ended ]] && { wait "$game" || status=$?; } || { kill "$game"; wait "$game" 2>/dev/null || true; }
game=
check "closing the box ends the program with exit code 1" "[[ -n '$ended' && $status -eq 1 ]]"

# 4. The installer.
wine "$setup" /S
installed=$(find "$WINEPREFIX/drive_c/users" -type d -path '*/AppData/Local/Programs/Skarrow' | head -1)
key='HKCU\Software\Microsoft\Windows\CurrentVersion\Uninstall\Skarrow'
check "the installer put the game in the user's programs folder, with its licences and manuals" \
  "[[ -f '$installed/skarrow.exe' && -f '$installed/Data/Sound/Music/Menu.mp3' && \
     -s '$installed/licenses/FreeType-FTL.txt' && -s '$installed/manual/skarrow-manual-en.pdf' ]]"
check "it is in the list of installed apps, with its uninstaller" \
  "wine reg query '$key' /v UninstallString 2>/dev/null | grep -q uninstall.exe"
lnk=$(find "$WINEPREFIX/drive_c/users" -path '*Start Menu/Programs/*SKARROW.lnk' | head -1)
check "it has a Start menu entry" "[[ -n '$lnk' ]]"
# The shortcut's working folder is stored as text in the .lnk (UTF-16): the game's own folder.
check "which starts the game in its own folder" \
  "x86_64-w64-mingw32-strings -el '$lnk' | tr -d '\r' | grep -qix '.*\\\\Programs\\\\Skarrow'"
check "its entry gives its size and a support link" \
  "wine reg query '$key' /v EstimatedSize 2>/dev/null | grep -q REG_DWORD && wine reg query '$key' /v URLInfoAbout 2>/dev/null | grep -q README"
start_game "$installed"
first_start "$installed/Data"
check "the installed game reaches the main menu ($out/installed-main-menu.png)" "menu_shows installed-main-menu"
installed_at=$(stat -c %Y "$installed/skarrow.exe")
sleep 1
over=0; wine "$setup" /S || over=$?
check "installing over the running game gives up and leaves it running" \
  "[[ $over -ne 0 && \$(stat -c %Y '$installed/skarrow.exe') = $installed_at ]] && kill -0 $game"
quit_game
# An earlier version that shipped a picture and a folder this one no longer has.
mkdir -p "$installed/retired"
echo old > "$installed/pictures/Retired.png"; echo old > "$installed/retired/Old.txt"
printf 'pictures\\Retired.png\r\nretired\\Old.txt\r\nretired\\\r\n..\\Outside.txt\r\n' >> "$installed/files.txt"
echo "not the game's" > "$installed/../Outside.txt"
wine "$setup" /S
check "installing over an earlier version removes what only it shipped and keeps the records" \
  "[[ ! -e '$installed/pictures/Retired.png' && ! -e '$installed/retired' && -f '$installed/../Outside.txt' && \
     -f '$installed/skarrow.exe' && -f '$installed/pictures/Icon.png' && -f '$installed/Data/Settings' ]]"
rm -f "$installed/../Outside.txt"
wine "$installed/uninstall.exe" /S
for _ in $(seq 60); do [[ -f $installed/skarrow.exe ]] || break; sleep 0.5; done
sleep 2
check "the uninstaller removed the program" "[[ ! -e '$installed/skarrow.exe' && ! -e '$installed/uninstall.exe' ]]"
check "and its entries" "! wine reg query '$key' >/dev/null 2>&1 && [[ -z \$(find '$WINEPREFIX/drive_c/users' -path '*Start Menu/Programs/*SKARROW.lnk') ]]"
check "and kept the player's records" "[[ -f '$installed/Data/Settings' && ! -e '$installed/Data/Sound' && ! -e '$installed/files.txt' ]]"

echo "smoke: $failures failed"
[[ $failures -eq 0 ]]
