#!/usr/bin/env bash
# Plays many whole games headless under AddressSanitizer and UndefinedBehaviorSanitizer: any
# memory fault, leak or undefined behaviour stops the run with the sanitizer's report, and any
# broken invariant of the game with the autoplayer's.
# Plays `games` games from "Start Game" and a quarter as many from the weapon code, which go
# through all nine levels. Usage: tools/soak-sanitizers.sh [games, default 200] [seed, default 1]
set -euo pipefail
cd "$(dirname "$0")/.."
games=${1:-200}
seed=${2:-1}
build=build-sanitizers
flags="-fsanitize=address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=undefined"
cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DSKARROW_BENCHMARKS=OFF \
      -DCMAKE_CXX_FLAGS="$flags" -DCMAKE_EXE_LINKER_FLAGS="-fsanitize=address,undefined" >/dev/null
cmake --build "$build" -j2 --target skarrow_autoplay
export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 UBSAN_OPTIONS=print_stacktrace=1
"$build/tests/skarrow_autoplay" --games "$games" --seed "$seed" | tee "$build/soak.jsonl" | tail -n 1
"$build/tests/skarrow_autoplay" --games $((games / 4)) --seed "$seed" --code HXWM |
  tee -a "$build/soak.jsonl" | tail -n 1
echo "soak: $((games + games / 4)) games played cleanly; the lines are in $build/soak.jsonl"
