# Sourced by the scripts that remake pictures from the project's screenshot tool: sets `root` (the
# checkout), `build` (the first argument, or build/) and `shots`, a temporary folder (removed on
# exit) holding every screen the tool walks, in every language of the text table.
root="$(cd "$(dirname "$0")/../.." && pwd)"
build="${1:-$root/build}"
shots="$(mktemp -d)"
trap 'rm -rf "$shots"' EXIT
SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy "$build/tests/skarrow_screenshots" "$shots" >/dev/null
