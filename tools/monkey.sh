#!/usr/bin/env bash
# The monkey test: the real game on a virtual display under a stream of random keys and clicks
# from a seeded list (every key a screen knows, Alt+Enter, F11 and F12, arrows held for a while),
# restarted whenever it quits on purpose. At the end one JSON line: keys and clicks sent, starts,
# crashes (an end by a signal or a non-zero code), hangs (no change on the screen for 60 s while
# keys flow; the game is then killed and started again), the first and last resident memory and
# open file descriptors of the game, and its peak memory. Fails on any crash or hang.
#
# The game runs from a copy of its folder with records of its own (English settings, so no
# language chooser) and a home of its own for its screenshots, on SDL's dummy sound driver.
# Needs xvfb, xdotool and imagemagick (installed here when missing and allowed).
# Usage: tools/monkey.sh [build folder, default build] [seconds, default 600] [seed, default 1]
set -euo pipefail
build=$(cd "${1:-build}" && pwd)
seconds=${2:-600}
seed=${3:-1}

source "$(dirname "$0")/lib/debian-packages.sh"
need_packages Xvfb:xvfb xdotool:xdotool import:imagemagick

source "$(dirname "$0")/measure/copy-on-virtual-display.sh"
mkdir -p "$work/home"

# Every key some screen answers, and the ones every screen shares.
keys=(F1 F2 F3 F4 F5 F6 F7 Escape Return space Up Down Left Right BackSpace P Y N J S E D I
      a b c h m q w x z 1 9 alt+Return F11 F12 Tab)
RANDOM=$seed
sent=0 clicks=0 starts=0 crashes=0 hangs=0
first_rss= first_fds= last_rss=0 last_fds=0 peak_rss=0

start_game() {
  (cd "$work" && HOME="$work/home" SDL_AUDIODRIVER=dummy exec ./skarrow >/dev/null 2>&1) &
  game=$!
  starts=$((starts + 1))
  started_at=$SECONDS
  last_change=$SECONDS
  last_shot=
}
# The game's own numbers, once it has run a while.
sample() {
  [ -r /proc/$game/status ] || return 0
  local rss fds hwm
  rss=$(awk '/^VmRSS/ {print $2}' /proc/$game/status 2>/dev/null || echo 0)
  hwm=$(awk '/^VmHWM/ {print $2}' /proc/$game/status 2>/dev/null || echo 0)
  fds=$(ls /proc/$game/fd 2>/dev/null | wc -l)
  [ -n "$rss" ] && [ "$rss" -gt 0 ] || return 0
  [ -n "$first_rss" ] || { first_rss=$rss; first_fds=$fds; }
  last_rss=$rss last_fds=$fds
  [ "${hwm:-0}" -gt "$peak_rss" ] && peak_rss=$hwm
  return 0
}
running() { [ -e /proc/$game ] && [ "$(cut -d' ' -f3 /proc/$game/stat 2>/dev/null)" != Z ]; }

start_game
next_look=$((SECONDS + 5))
end=$((SECONDS + seconds))
while [ $SECONDS -lt $end ]; do
  if ! running; then
    code=0
    wait $game || code=$?
    if [ $code -ne 0 ]; then
      crashes=$((crashes + 1))
      echo "monkey: the game ended with code $code after $((SECONDS - started_at)) s" >&2
    fi
    start_game
    continue
  fi
  if [ $((RANDOM % 10)) -eq 0 ]; then
    xdotool mousemove $((RANDOM % 1280)) $((RANDOM % 1024)) click 1 2>/dev/null || true
    clicks=$((clicks + 1))
  elif [ $((RANDOM % 8)) -eq 0 ]; then
    arrow=(Up Down Left Right)
    held=${arrow[$((RANDOM % 4))]}
    xdotool keydown "$held" 2>/dev/null || true
    sleep 0.$((RANDOM % 9 + 1))
    xdotool keyup "$held" 2>/dev/null || true
    sent=$((sent + 1))
  else
    xdotool key "${keys[$((RANDOM % ${#keys[@]}))]}" 2>/dev/null || true
    sent=$((sent + 1))
  fi
  sleep 0.0$((RANDOM % 9 + 1))
  if [ $SECONDS -ge $next_look ]; then
    next_look=$((SECONDS + 5))
    [ $((SECONDS - started_at)) -ge 20 ] && sample
    shot=$(import -window root -depth 8 rgb:- 2>/dev/null | md5sum | cut -d' ' -f1)
    if [ "$shot" != "$last_shot" ]; then
      last_shot=$shot
      last_change=$SECONDS
    elif [ $((SECONDS - last_change)) -ge 60 ]; then
      hangs=$((hangs + 1))
      echo "monkey: no change on the screen for 60 s; killing the game" >&2
      kill -ABRT $game 2>/dev/null || true
      wait $game 2>/dev/null || true
      start_game
    fi
  fi
done
sample
printf '{"seconds":%d,"seed":%d,"keys":%d,"clicks":%d,"starts":%d,"crashes":%d,"hangs":%d,' \
  "$seconds" "$seed" "$sent" "$clicks" "$starts" "$crashes" "$hangs"
printf '"first_rss_kb":%d,"last_rss_kb":%d,"peak_rss_kb":%d,"first_fds":%d,"last_fds":%d}\n' \
  "${first_rss:-0}" "$last_rss" "$peak_rss" "${first_fds:-0}" "$last_fds"
[ "$crashes" -eq 0 ] && [ "$hangs" -eq 0 ]
