# Sourced by the measuring scripts, with `build` set (and optionally `screen`, the virtual display's
# size such as 1920x1080, and `game_args`, the game's command line): starts a virtual display on a
# free display number and the built game on it with SDL's dummy sound driver, stops both when the
# script exits, and returns once the menu's opening sequence has ended. The game's process id is
# in `game`.
screen=${screen:-1280x1024}
numberfile=$(mktemp)
Xvfb -displayfd 3 -screen 0 "${screen}x24" 3>"$numberfile" >/dev/null 2>&1 &
xvfb=$!
game=
trap 'kill $xvfb 2>/dev/null; [ -n "$game" ] && kill $game 2>/dev/null; rm -f "$numberfile"' EXIT
for _ in $(seq 1 50); do [ -s "$numberfile" ] && break; sleep 0.1; done
display=:$(head -n 1 "$numberfile")
cd "$build"
export DISPLAY=$display
SDL_AUDIODRIVER=dummy ./skarrow ${game_args:-} >/dev/null 2>&1 &
game=$!
sleep 19  # 5 s start-up screen, about 12.7 s opening sequence
