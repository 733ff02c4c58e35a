#!/usr/bin/env bash
# Starts the built game on a virtual display, starts a game with F1, buys nothing, starts the first
# section with Space and walks the figure around it, then reports the game's CPU use over 30 s of
# play and its peak memory, on a virtual display of the given size, in smooth or classic motion.
# Needs xvfb, xdotool and sysstat (pidstat).
# Usage: tools/measure/play.sh [build folder] [width x height, 1280x1024] [smooth|classic]
set -euo pipefail
build=$(cd "${1:-build}" && pwd)
screen=${2:-1280x1024}
motion=${3:-smooth}
case $motion in
  smooth) game_args=--smooth-motion ;;
  classic) game_args=--classic-motion ;;
  *) echo "motion is smooth or classic, not $motion" >&2; exit 2 ;;
esac
echo "display $screen, $motion motion"
# A first run would ask for the language; an existing settings file is left as it is.
[ -f "$build/Data/Settings" ] || printf '3,0,0,4,0,#TRUE#,50,25,75\r\n' > "$build/Data/Settings"
source "$(dirname "$0")/menu-on-virtual-display.sh"
xdotool key F1; sleep 11         # the level message
xdotool key Return; sleep 1      # the shop: Continue Game
xdotool key space; sleep 0.5     # the section intro
# Walk a square, one second a side, for the whole measurement.
( for _ in $(seq 1 8); do
    for dir in Right Down Left Up; do xdotool keydown $dir; sleep 1; xdotool keyup $dir; done
  done ) &
walker=$!
pidstat -p $game 30 1 | tail -n 1
grep -E 'VmHWM|VmRSS' /proc/$game/status
kill $walker 2>/dev/null || true
xdotool key Escape; sleep 0.3; xdotool key Return   # cancel the game
