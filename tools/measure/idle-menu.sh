#!/usr/bin/env bash
# Starts the built game on a virtual display, waits for the main menu's opening sequence to end,
# then reports the game's CPU use over 30 s of idling (the logo flicker only) and its peak memory.
# Needs xvfb and sysstat (pidstat). Usage: tools/measure/idle-menu.sh [build folder]
set -euo pipefail
build=$(cd "${1:-build}" && pwd)
display=:97
Xvfb $display -screen 0 1280x1024x24 >/dev/null 2>&1 &
xvfb=$!
trap 'kill $xvfb 2>/dev/null' EXIT
sleep 1
cd "$build"
DISPLAY=$display SDL_AUDIODRIVER=dummy ./skarrow >/dev/null 2>&1 &
game=$!
sleep 19  # 5 s start-up screen, about 12.7 s opening sequence
pidstat -p $game 30 1 | tail -n 1
grep -E 'VmHWM|VmRSS' /proc/$game/status
kill $game
