#!/usr/bin/python3
"""Synthesise the game's effects to assets/sound/Effect/<Name>.mp3.

Usage: make_effects.py [--work DIR] [NAME ...]   (no names: all fourteen)
"""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

from soundgen.cli import run  # noqa: E402
from soundgen.effects import EFFECTS  # noqa: E402
from soundgen.oneshot import finish  # noqa: E402

if __name__ == "__main__":
    sys.exit(run(sys.argv[1:], __doc__.splitlines()[0], "Effect", EFFECTS, lambda fx: finish(fx()), mono=True))
