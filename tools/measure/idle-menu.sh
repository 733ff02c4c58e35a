#!/usr/bin/env bash
# Starts the built game on a virtual display, waits for the main menu's opening sequence to end,
# then reports the game's CPU use over 30 s of idling (the logo flicker only) and its peak memory.
# Needs xvfb and sysstat (pidstat). Usage: tools/measure/idle-menu.sh [build folder]
set -euo pipefail
build=$(cd "${1:-build}" && pwd)
source "$(dirname "$0")/menu-on-virtual-display.sh"
pidstat -p $game 30 1 | tail -n 1
grep -E 'VmHWM|VmRSS' /proc/$game/status
