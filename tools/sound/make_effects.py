#!/usr/bin/python3
"""Synthesise the game's effects to assets/sound/Effect/<Name>.mp3.

Usage: make_effects.py [--work DIR] [NAME ...]   (no names: all fourteen)
"""
import argparse
import os
import sys
import tempfile

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

from soundgen.effects import EFFECTS  # noqa: E402
from soundgen.finish import publish  # noqa: E402
from soundgen.oneshot import finish  # noqa: E402

ROOT = os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", ".."))
EFFECT_DIR = os.path.join(ROOT, "assets", "sound", "Effect")


def main(argv):
    ap = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    ap.add_argument("names", nargs="*", help="effects to make (default: all)")
    ap.add_argument("--work", default=os.path.join(tempfile.gettempdir(), "skarrow-sound"))
    args = ap.parse_args(argv)
    unknown = [n for n in args.names if n not in EFFECTS]
    if unknown:
        ap.error(f"unknown effect(s): {', '.join(unknown)}; known: {', '.join(EFFECTS)}")
    for name in args.names or EFFECTS:
        peak = publish(finish(EFFECTS[name]()), os.path.join(EFFECT_DIR, name + ".mp3"), args.work, mono=True)
        print(f"{name:18s} peak {peak:6.2f} dBFS", flush=True)
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
