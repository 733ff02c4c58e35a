#!/bin/sh
# Remake every sound file of the game and measure them into docs/SOUND.md.
# Needs Debian's python3-numpy (run as /usr/bin/python3), espeak-ng, sox
# (with libsox-fmt-mp3), lame and libmpg123-0. Fixed seeds: the same
# sources give the same sounds. Takes about five minutes on two cores.
set -eu
here=$(cd "$(dirname "$0")" && pwd)
py=/usr/bin/python3

missing=""
for tool in espeak-ng sox lame; do
    command -v "$tool" >/dev/null 2>&1 || missing="$missing $tool"
done
$py -c "import numpy" 2>/dev/null || missing="$missing python3-numpy"
ldconfig -p 2>/dev/null | grep -q libmpg123 || missing="$missing libmpg123-0"
if [ -n "$missing" ]; then
    echo "missing:$missing -- install with: apt-get install$missing libsox-fmt-mp3" >&2
    exit 1
fi

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
$py "$here/make_effects.py" --work "$work"
$py "$here/make_voices.py" --work "$work"
$py "$here/make_music.py" --work "$work"
$py "$here/measure_all.py"
