#!/bin/bash
# Records the replays that the test suite plays again (tests/replays/*.replay) with the
# autoplayer's player: whole games by keys, pad, fingers and the mouse in the shop, games saved in
# the shop and resumed, and games from codes. Run it after a deliberate change of the rules that
# bumped the replays' version (kReplayVersion, records/ReplayFile.h; the reason in
# docs/DECISIONS.md). Usage: tools/replay/make-corpus.sh BUILD
set -euo pipefail
build=${1:?usage: $0 BUILD}
here=$(cd "$(dirname "$0")/../.." && pwd)
out=$here/tests/replays
autoplay=$build/tests/skarrow_autoplay
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# record NAME... -- OPTIONS: plays the games and keeps game<N> as NAME<N>.
record() {
  local names=() dir
  while [[ $1 != -- ]]; do names+=("$1"); shift; done
  shift
  dir=$work/${names[0]}
  mkdir -p "$dir"
  "$autoplay" --games ${#names[@]} --replays "$dir" "$@" >/dev/null
  for i in "${!names[@]}"; do cp "$dir/game$((i + 1)).replay" "$out/${names[$i]}.replay"; done
}

rm -f "$out"/*.replay
record keys-saved keys-resumed keys-whole-game -- --seed 21 --way keys --save-at-shop 2
record pad-whole-game -- --seed 31 --way pad
record touch-whole-game -- --seed 41 --way touch
record mouse-shop-saved mouse-shop-resumed -- --seed 51 --way mouse --save-at-shop 3
record level-code -- --seed 61 --code 9KFD
record all-levels-made -- --seed 5 --code HXWM
ls -l "$out"
