#!/usr/bin/env bash
# Quits the built game through the menu on a virtual display and reports, for each run, when the
# farewell's window left after "Yes" (5 s, give or take the few milliseconds of polling) and
# how long the process went on after that. The game runs from a copy of its folder with records of
# its own (English settings, so no language chooser), on SDL's dummy sound driver.
# Needs xvfb and xdotool. Usage: tools/measure/shutdown.sh [build folder] [runs]
set -euo pipefail
build=$(cd "${1:-build}" && pwd)
runs=${2:-3}
source "$(dirname "$0")/copy-on-virtual-display.sh"

now() { date +%s.%N; }
visible() { xdotool search --onlyvisible --name '^Skarrow$' >/dev/null 2>&1; }
# A child that has ended stays a zombie until waited for, so look at its state.
running() { [ -e /proc/$1 ] && [ "$(cut -d' ' -f3 /proc/$1/stat 2>/dev/null)" != Z ]; }

for run in $(seq "$runs"); do
  SDL_AUDIODRIVER=dummy "$work/skarrow" >/dev/null 2>&1 &
  game=$!
  sleep 19  # 5 s start-up screen, about 12.7 s opening sequence
  xdotool mousemove 640 512
  xdotool key Escape
  sleep 1
  xdotool key Return
  yes_at=$(now)
  sleep 4.5
  while visible; do sleep 0.005; done
  gone_at=$(now)
  while running $game; do sleep 0.005; done
  ended_at=$(now)
  wait $game || true
  awk -v y="$yes_at" -v g="$gone_at" -v e="$ended_at" -v r="$run" 'BEGIN {
    printf "run %d: farewell shown %.3f s, program ended %.3f s after it left\n", r, g - y, e - g }'
done
