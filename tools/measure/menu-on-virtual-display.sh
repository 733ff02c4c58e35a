# Sourced by the measuring scripts, with `build` and `display` set: starts a virtual display and
# the built game on it with SDL's dummy sound driver, stops both when the script exits, and
# returns once the menu's opening sequence has ended. The game's process id is in `game`.
Xvfb "$display" -screen 0 1280x1024x24 >/dev/null 2>&1 &
xvfb=$!
game=
trap 'kill $xvfb 2>/dev/null; [ -n "$game" ] && kill $game 2>/dev/null' EXIT
sleep 1
cd "$build"
export DISPLAY=$display
DISPLAY=$display SDL_AUDIODRIVER=dummy ./skarrow >/dev/null 2>&1 &
game=$!
sleep 19  # 5 s start-up screen, about 12.7 s opening sequence
