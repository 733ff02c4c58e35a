#!/bin/sh
# Remakes the screenshot the desktop's software centres show (assets/desktop/screenshots/) with the
# project's screenshot tool: the English main menu, 1024 x 768. Usage: make_screenshot.sh [build]
set -e
. "$(dirname "$0")/../screenshots/shoot.sh"
mkdir -p "$root/assets/desktop/screenshots"
cp "$shots/en-04-menu.png" "$root/assets/desktop/screenshots/main-menu.png"
echo "assets/desktop/screenshots/main-menu.png"
