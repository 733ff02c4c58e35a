#!/bin/sh
# Checks of the sound generators and of the committed sound files.
cd "$(dirname "$0")" && exec /usr/bin/python3 -m unittest discover -s tests -t . "$@"
