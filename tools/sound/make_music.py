#!/usr/bin/python3
"""Render the game's tunes to assets/sound/Music/<Name>.mp3.

Usage: make_music.py [--work DIR] [NAME ...]   (no names: all nineteen)
"""
import argparse
import os
import sys
import tempfile
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

from soundgen.finish import publish  # noqa: E402
from soundgen.render import render  # noqa: E402
from soundgen.tunes import TUNES  # noqa: E402

ROOT = os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", ".."))
MUSIC_DIR = os.path.join(ROOT, "assets", "sound", "Music")


def main(argv):
    ap = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    ap.add_argument("names", nargs="*", help="tunes to make (default: all)")
    ap.add_argument("--work", default=os.path.join(tempfile.gettempdir(), "skarrow-sound"),
                    help="folder for intermediate WAV files")
    args = ap.parse_args(argv)
    unknown = [n for n in args.names if n not in TUNES]
    if unknown:
        ap.error(f"unknown tune(s): {', '.join(unknown)}; known: {', '.join(TUNES)}")
    for name in args.names or TUNES:
        started = time.time()
        peak = publish(render(TUNES[name]), os.path.join(MUSIC_DIR, name + ".mp3"), args.work, mono=False)
        print(f"{name:10s} peak {peak:6.2f} dBFS  ({time.time() - started:.0f} s)", flush=True)
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
