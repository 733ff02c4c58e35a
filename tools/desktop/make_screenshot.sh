#!/bin/sh
# Remakes the screenshot the desktop's software centres show (assets/desktop/screenshots/) with the
# project's screenshot tool: the English main menu, 1024 x 768. Usage: make_screenshot.sh [build]
set -e
root="$(cd "$(dirname "$0")/../.." && pwd)"
build="${1:-$root/build}"
shots="$(mktemp -d)"
trap 'rm -rf "$shots"' EXIT
SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy "$build/tests/skarrow_screenshots" "$shots" >/dev/null
mkdir -p "$root/assets/desktop/screenshots"
cp "$shots/en-04-menu.png" "$root/assets/desktop/screenshots/main-menu.png"
echo "assets/desktop/screenshots/main-menu.png"
