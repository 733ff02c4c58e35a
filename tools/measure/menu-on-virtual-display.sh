# Sourced by the measuring scripts, with `build` set (and optionally `screen`, the virtual display's
# size such as 1920x1080, and `game_args`, the game's command line): starts a virtual display on a
# free display number and the built game on it with SDL's dummy sound driver, stops both when the
# script exits, and returns once the menu's opening sequence has ended. The game's process id is
# in `game`.
screen=${screen:-1280x1024}
source "$(dirname "${BASH_SOURCE[0]}")/../lib/virtual-display.sh"
game=
trap 'stop_virtual_display; [ -n "$game" ] && kill $game 2>/dev/null' EXIT
start_virtual_display "${screen}x24"
display=$DISPLAY
cd "$build"
SDL_AUDIODRIVER=dummy ./skarrow ${game_args:-} >/dev/null 2>&1 &
game=$!
sleep 19  # 5 s start-up screen, about 12.7 s opening sequence
