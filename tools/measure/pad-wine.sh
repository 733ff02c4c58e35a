#!/usr/bin/env bash
# The gamepad measure of pad.sh for the Windows build, under wine on a virtual display: with
# SDL's virtual pad read the way Windows reads a pad (nothing wakes the loop for it: the loop reads
# it every MS), how long a press takes to reach the game, and the CPU the idle menu costs with
# the pad plugged in and then without it, as a share of one core: the game's process and the
# wineserver it keeps busy.
#   tools/measure/pad-wine.sh WINDOWS-BUILD PREFIX MS|waker [idle seconds, default 60]
# "waker" leaves the reading to the game's own pad waker, the pad's moves waking nobody (on
# Windows the waker's clock reads a pad that sends no raw input, as SDL's virtual pad).
# WINDOWS-BUILD holds skarrow_padplay.exe (`cmake --build build-windows --target skarrow_padplay`)
# and the game's files; PREFIX is the SDL family's (tools/windows/deps.sh prints it).
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
build=$(cd "$1" && pwd)
prefix=$2
every=$3
seconds=${4:-60}
source "$here/../windows/wine-env.sh"

run=$(mktemp -d)
# A scratch copy of the game's folder, so the records in the build folder stay as they are.
mkdir -p "$run/Data"
ln -s "$build/pictures" "$build/fonts" "$run/"
ln -s "$build/Data/Sound" "$run/Data/Sound"
cp "$build/skarrow_padplay.exe" "$run/"
printf '3,0,0,4,0,#TRUE#,50,25,75\r\n' >"$run/Data/Settings"
mkfifo "$run/commands"

Xvfb -displayfd 3 -screen 0 1280x1024x24 3>"$run/display" >/dev/null 2>&1 &
xvfb=$!
game= holder=
cleanup() {
  kill $game $holder 2>/dev/null || true
  wine_stop
  kill $xvfb 2>/dev/null || true
  rm -rf "$run"
}
trap cleanup EXIT
for _ in $(seq 100); do [[ -s $run/display ]] && break; sleep 0.1; done
export DISPLAY=:$(cat "$run/display") SDL_AUDIODRIVER=dummy
wine_start
export WINEPATH="$(winepath -w "$prefix/bin");$(winepath -w /usr/x86_64-w64-mingw32/lib)"

# The wineserver of this prefix (other wine prefixes may run on the machine).
server=
for p in $(pgrep wineserver); do
  { tr '\0' '\n' <"/proc/$p/environ"; } 2>/dev/null | grep -qx "WINEPREFIX=$WINEPREFIX" && server=$p
done
cpu_ticks() { awk '{print $14 + $15}' "/proc/$1/stat"; }

sleep 100000 >"$run/commands" &  # keeps the commands open between two of ours
holder=$!
route=(--read-every "$every"); [[ $every == waker ]] && route=(--unwoken)
(cd "$run" && exec wine skarrow_padplay.exe "${route[@]}" <commands >out.txt 2>&1) &
game=$!
sleep 25  # wine's start, 5 s start-up screen, about 12.7 s opening sequence
echo "latency 200" >"$run/commands"
sleep 20
# wine runs the program in the process it was started as (its loaders exec one another).
process=$game
echo "measuring $(cat /proc/$process/comm) (process $process) and wineserver (process $server)"
hz=$(getconf CLK_TCK)
idle() { # what
  local g0 s0 g1 s1
  g0=$(cpu_ticks "$process"); s0=$(cpu_ticks "$server")
  sleep "$seconds"
  g1=$(cpu_ticks "$process"); s1=$(cpu_ticks "$server")
  awk -v g=$((g1 - g0)) -v s=$((s1 - s0)) -v hz="$hz" -v t="$seconds" -v what="$1" 'BEGIN {
    printf "menu idle %s, over %d s: the game %.2f %% of one core, its wineserver %.2f %%\n",
           what, t, 100 * g / hz / t, 100 * s / hz / t }'
}
uptime
echo "pads read: ${route[*]}"
idle "with the pad plugged in"
echo "unplug" >"$run/commands"
sleep 3
idle "without a pad"
tr -d '\r' <"$run/out.txt" | grep -v '^rumble' || true
