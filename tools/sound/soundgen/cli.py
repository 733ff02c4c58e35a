"""The command line shared by make_music.py, make_effects.py and make_voices.py."""
import argparse
import os
import tempfile
import time

from .finish import publish

ROOT = os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", ".."))


def run(argv, description, folder, catalogue, make, mono):
    """Make the named sounds (all when none is named) into assets/sound/<folder>/.

    catalogue maps every name to its recipe; make(recipe) returns samples.
    """
    ap = argparse.ArgumentParser(description=description)
    ap.add_argument("names", nargs="*", help="sounds to make (default: all)")
    ap.add_argument("--work", default=os.path.join(tempfile.gettempdir(), "skarrow-sound"),
                    help="folder for intermediate WAV files")
    args = ap.parse_args(argv)
    unknown = [n for n in args.names if n not in catalogue]
    if unknown:
        ap.error(f"unknown name(s): {', '.join(unknown)}; known: {', '.join(catalogue)}")
    out_dir = os.path.join(ROOT, "assets", "sound", folder)
    for name in args.names or catalogue:
        started = time.time()
        peak = publish(make(catalogue[name]), os.path.join(out_dir, name + ".mp3"), args.work, mono)
        print(f"{folder}/{name:18s} peak {peak:6.2f} dBFS  ({time.time() - started:.0f} s)", flush=True)
    return 0
