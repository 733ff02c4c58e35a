#!/usr/bin/env bash
# Kills the game with SIGKILL around "Save & Quit", again and again, on a virtual display, and
# checks after each kill that the saved game is absent or whole (the line a new game in the
# shop saves, never a part of it), and that the next start reaches the menu and removes the
# temporary file the cut-short save left in Data.
#
# Each round starts the game, waits for the menu, starts a game with F1 (or, every second round
# when place 1 holds a game, resumes it with the code SAV1, so that the save replaces a file),
# waits out the level message, presses Esc in the shop (Save & Quit) and kills the game a random
# moment after. With "slow", every fsync is held back 200 ms (strace), so each kill lands inside
# the save. The game runs from a copy of its folder with records of its own.
#
# Needs xvfb and xdotool, and strace for "slow".
# Usage: tools/records/kill-save-quit.sh [build folder] [kills, default 10] [slow]
set -euo pipefail
build=$(cd "${1:-build}" && pwd)
kills=${2:-10}
slow=${3:-}
source "$(dirname "$0")/../measure/copy-on-virtual-display.sh"
# What the shop saves for a game of level 1 that has not played a section yet.
whole='3,1,0,0,1000,0,100,3,3,160,2500,0,112530'

leftovers() { find "$work/Data" -maxdepth 1 -name '.*' -type f | wc -l; }
running() { [ -e /proc/$1 ] && [ "$(cut -d' ' -f3 /proc/$1/stat 2>/dev/null)" != Z ]; }

# Starts the game (under strace for "slow"); `game` is the game's own process, `parent` the
# process to wait for.
start() {
  if [ -n "$slow" ]; then
    (cd "$work" && SDL_AUDIODRIVER=dummy exec strace -f -qq -o /dev/null -e trace=fsync \
       -e inject=fsync:delay_enter=200000 ./skarrow >/dev/null 2>&1) &
    parent=$!
    sleep 0.5
    game=$(pgrep -P $parent || true)
  else
    (cd "$work" && SDL_AUDIODRIVER=dummy exec ./skarrow >/dev/null 2>&1) &
    game=$!
    parent=$game
  fi
}

cut_short=0 whole_files=0 absent=0 menus=0 cleaned=0 replaced=0
start
for kill in $(seq "$kills"); do
  sleep 19   # the start-up screen and the menu's opening sequence
  xdotool mousemove 640 512
  if running "$game"; then menus=$((menus + 1)); else echo "kill $kill: the game did not reach the menu"; fi
  if [ "$(leftovers)" -eq 0 ]; then
    cleaned=$((cleaned + 1))
  else
    echo "kill $kill: left after the start:" $(cd "$work/Data" && ls -A | grep '^\.')
  fi
  if [ $((kill % 2)) -eq 0 ] && [ -f "$work/Data/SavedGame1" ]; then
    xdotool key F2; sleep 1; xdotool type SAV1; xdotool key Return   # replace place 1
    replaced=$((replaced + 1))
  else
    rm -f "$work"/Data/SavedGame?
    xdotool key F1
  fi
  sleep 11   # the level message, then the shop
  earlier=$(leftovers)
  xdotool key Escape
  if [ -n "$slow" ]; then after=$((100 + RANDOM % 600)); else after=$((RANDOM % 150)); fi
  sleep "$(printf '0.%03d' $after)"
  kill -KILL "$game" 2>/dev/null || true
  wait "$parent" 2>/dev/null || true
  [ "$(leftovers)" -gt "$earlier" ] && cut_short=$((cut_short + 1))
  if [ ! -e "$work/Data/SavedGame1" ]; then
    absent=$((absent + 1))
  elif [ "$(tr -d '\r\n' <"$work/Data/SavedGame1")" = "$whole" ]; then
    whole_files=$((whole_files + 1))
  else
    echo "kill $kill: the saved game holds '$(tr -d '\r' <"$work/Data/SavedGame1")'"
  fi
  start
done
# The last start must reach the menu and clear up as well.
sleep 19
if running "$game"; then menus=$((menus + 1)); fi
[ "$(leftovers)" -eq 0 ] && cleaned=$((cleaned + 1))
echo "$kills kills around Save & Quit${slow:+ with slowed flushes} ($replaced replacing a saved game):" \
     "$cut_short left a temporary file, the saved game whole after $whole_files and absent after" \
     "$absent; the next start reached the menu $menus times and left nothing $cleaned times" \
     "of $((kills + 1))"
[ $((whole_files + absent)) -eq "$kills" ] && [ "$menus" -eq $((kills + 1)) ] &&
  [ "$cleaned" -eq $((kills + 1)) ]
