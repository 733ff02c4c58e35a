#!/bin/sh
# Remakes every picture of the game in assets/pictures/ and the desktop's icons in
# assets/desktop/icons/, and checks names and sizes.
# Needs Debian's python3-pil and python3-numpy; the fonts come from assets/fonts/.
set -e
cd "$(dirname "$0")"
PY=/usr/bin/python3
for step in player vorlak objects items logo backgrounds shop ui touch icons hidden; do
    echo "art: $step"
    "$PY" "$step.py"
done
"$PY" check_pictures.py
