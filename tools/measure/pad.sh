#!/usr/bin/env bash
# Measures the game with a gamepad in the real event loop, on a virtual display: how long a pad
# button and a key take to reach the loop, and the CPU the idle menu costs with a pad plugged in
# and after it is unplugged. The pad is SDL's virtual joystick inside skarrow_padplay. Both ways
# of reading the pads are measured in one run, one after the other: the waker (a thread wakes the
# loop on the pad's input) and the loop reading the pads every 10 ms with no thread.
# Needs xvfb. Usage: tools/measure/pad.sh [build folder] [idle seconds]
set -euo pipefail
build=$(cd "${1:-build}" && pwd)
seconds=${2:-30}
run=$(mktemp -d)
# A scratch copy of the game's folder, so the player's records stay as they are.
mkdir -p "$run/Data"
ln -s "$build/pictures" "$build/fonts" "$run/"
ln -s "$build/Data/Sound" "$run/Data/Sound"
cp "$build/skarrow_padplay" "$run/"
printf '3,0,0,4,0,#TRUE#,50,25,75\r\n' >"$run/Data/Settings"
mkfifo "$run/commands"

source "$(dirname "$0")/../lib/virtual-display.sh"
game=
holder=
trap 'kill $game $holder 2>/dev/null; stop_virtual_display; rm -rf "$run"' EXIT
start_virtual_display
display=$DISPLAY
say() { echo "$1" >"$run/commands"; }

# CPU seconds the game used over `seconds` of idling, as a share of one core.
idle_cpu() {
  local before after ticks
  ticks=$(getconf CLK_TCK)
  before=$(awk '{print $14 + $15}' /proc/$game/stat)
  sleep "$seconds"
  after=$(awk '{print $14 + $15}' /proc/$game/stat)
  awk -v t=$((after - before)) -v hz="$ticks" -v s="$seconds" \
    'BEGIN { printf "%.2f %% of one core\n", 100 * t / hz / s }'
}

# One route: its name, then skarrow_padplay's options.
measure() {
  local name=$1
  shift
  echo "== $name"
  sleep 100000 >"$run/commands" &  # keeps the commands open between two of ours
  holder=$!
  (cd "$run" && DISPLAY=$display SDL_AUDIODRIVER=dummy exec ./skarrow_padplay "$@" <commands >out.txt 2>&1) &
  game=$!
  sleep 19  # 5 s start-up screen, about 12.7 s opening sequence
  say "latency 200"
  say "keylatency 200"
  sleep 30
  echo "menu idle, pad plugged in: $(idle_cpu)"
  say "unplug"
  sleep 2
  say "keylatency 200"
  sleep 15
  echo "menu idle, no pad: $(idle_cpu)"
  kill $game $holder 2>/dev/null || true
  wait $game $holder 2>/dev/null || true
  game= holder=
  cat "$run/out.txt"
}

uptime
measure "waker"
measure "read every 10 ms, no waker" --read-every 10
