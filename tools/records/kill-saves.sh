#!/usr/bin/env bash
# Kills the built game with SIGKILL while it saves, again and again, and checks after each kill
# that the settings file is whole (the old line or the new one, never a mix) and that the next
# start removes the temporary file the cut-short save left in Data.
#
# The game saves at every start without a display or a sound output: its write probe, and the
# settings when sound was recorded as available and is not. It runs here on SDL's dummy video
# driver and an unknown sound driver, from a copy of its folder with records of its own.
# With "slow", every fsync is held back 200 ms (strace), so each kill lands inside a save.
#
# Needs strace for "slow". Usage: tools/records/kill-saves.sh [build folder] [kills] [slow]
set -euo pipefail
build=$(cd "${1:-build}" && pwd)
kills=${2:-50}
slow=${3:-}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

cp "$build/skarrow" "$work/"
ln -s "$build/pictures" "$work/pictures"
ln -s "$build/fonts" "$work/fonts"
mkdir -p "$work/Data"
ln -s "$build/Data/Sound" "$work/Data/Sound"
before='3,0,0,4,0,#TRUE#,50,25,75'
after='3,0,0,4,0,#FALSE#,50,25,75'
export SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=none-here

leftovers() { find "$work/Data" -maxdepth 1 -name '.*' -type f | wc -l; }

cut_short=0 whole=0 cleaned=0
for kill in $(seq "$kills"); do
  printf '%s\r\n' "$before" >"$work/Data/Settings"
  earlier=$(leftovers)
  if [ -n "$slow" ]; then
    strace -f -qq -o /dev/null -e trace=fsync -e inject=fsync:delay_enter=200000 "$work/skarrow" \
      >/dev/null 2>&1 &
    tracer=$!
    sleep 0.$(printf '%03d' $((100 + RANDOM % 700)))
    game=$(pgrep -P $tracer || true)
    [ -n "$game" ] && kill -KILL "$game"
    wait $tracer 2>/dev/null || true
  else
    "$work/skarrow" >/dev/null 2>&1 &
    game=$!
    sleep 0.$(printf '%03d' $((RANDOM % 300)))
    kill -KILL $game 2>/dev/null || true
    wait $game 2>/dev/null || true
  fi
  left=$(leftovers)
  [ "$left" -gt "$earlier" ] && cut_short=$((cut_short + 1))
  content=$(tr -d '\r' <"$work/Data/Settings")
  if [ "$content" = "$before" ] || [ "$content" = "$after" ]; then
    whole=$((whole + 1))
  else
    echo "kill $kill: the settings file holds '$content'"
  fi
  # The next start, left to run for a moment, must clear what the kill left.
  timeout 1.5 "$work/skarrow" >/dev/null 2>&1 || true
  if [ "$(leftovers)" -eq 0 ]; then
    cleaned=$((cleaned + 1))
  else
    echo "kill $kill: left after the next start:" $(cd "$work/Data" && ls -A | grep '^\.')
  fi
done
echo "$kills kills${slow:+ with slowed flushes}: $cut_short left a temporary file," \
     "settings whole after $whole, nothing left after the next start $cleaned times"
[ "$whole" -eq "$kills" ] && [ "$cleaned" -eq "$kills" ]
