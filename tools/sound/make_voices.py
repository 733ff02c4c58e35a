#!/usr/bin/python3
"""Speak the game's voice sounds to assets/sound/Voice/<Name>.mp3.

Usage: make_voices.py [--work DIR] [NAME ...]   (no names: all twenty-four)
"""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

from soundgen.cli import run  # noqa: E402
from soundgen.oneshot import finish  # noqa: E402
from soundgen.speech import PHRASES, speak  # noqa: E402

if __name__ == "__main__":
    # PHRASES maps each name to its text; speak() takes the name
    sys.exit(run(sys.argv[1:], __doc__.splitlines()[0], "Voice", {n: n for n in PHRASES},
                 lambda name: finish(speak(name)), mono=True))
