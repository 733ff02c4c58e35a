#!/usr/bin/python3
"""Render the game's tunes to assets/sound/Music/<Name>.mp3.

Usage: make_music.py [--work DIR] [NAME ...]   (no names: all nineteen)
"""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

from soundgen.cli import run  # noqa: E402
from soundgen.render import render  # noqa: E402
from soundgen.tunes import TUNES  # noqa: E402

if __name__ == "__main__":
    sys.exit(run(sys.argv[1:], __doc__.splitlines()[0], "Music", TUNES, render, mono=False))
