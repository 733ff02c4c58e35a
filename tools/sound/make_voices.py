#!/usr/bin/python3
"""Speak the game's voice sounds to assets/sound/Voice/<Name>.mp3.

Usage: make_voices.py [--work DIR] [NAME ...]   (no names: all twenty-four)
"""
import argparse
import os
import sys
import tempfile

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

from soundgen.finish import publish  # noqa: E402
from soundgen.oneshot import finish  # noqa: E402
from soundgen.speech import PHRASES, speak  # noqa: E402

ROOT = os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", ".."))
VOICE_DIR = os.path.join(ROOT, "assets", "sound", "Voice")


def main(argv):
    ap = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    ap.add_argument("names", nargs="*", help="voice sounds to make (default: all)")
    ap.add_argument("--work", default=os.path.join(tempfile.gettempdir(), "skarrow-sound"))
    args = ap.parse_args(argv)
    unknown = [n for n in args.names if n not in PHRASES]
    if unknown:
        ap.error(f"unknown voice sound(s): {', '.join(unknown)}; known: {', '.join(PHRASES)}")
    for name in args.names or PHRASES:
        peak = publish(finish(speak(name)), os.path.join(VOICE_DIR, name + ".mp3"), args.work, mono=True)
        print(f"{name:16s} peak {peak:6.2f} dBFS", flush=True)
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
