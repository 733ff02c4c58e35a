#!/usr/bin/python3
"""Measure the gap at the loop point as the game hears it.

Builds loop_probe (SDL_mixer playing the tune endlessly into SDL's disk
audio driver), finds where the first and the second play start in what it
wrote, and prints the gap between them in samples and milliseconds. Also
checks that the samples across the join match the decoded tune's end and
start. Needs cc, pkg-config, libsdl2-dev and libsdl2-mixer-dev.

Usage: measure_loop_gap.py [--update] [NAME ...]   (no names: all tunes;
--update writes the table into docs/SOUND.md)
"""
import os
import subprocess
import sys
import tempfile

import numpy as np

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

from soundgen.doc_section import replace_section  # noqa: E402
from soundgen.dsp import SR  # noqa: E402
from soundgen.mpg123 import decode  # noqa: E402
from soundgen.tunes import TUNES  # noqa: E402

HERE = os.path.dirname(os.path.abspath(__file__))
MUSIC = os.path.join(HERE, "..", "..", "assets", "sound", "Music")
DOC = os.path.join(HERE, "..", "..", "docs", "SOUND.md")
BEGIN, END = "<!-- loop gap: made by tools/sound/measure_loop_gap.py -->", "<!-- end of loop gap -->"
PROBE = 2048


def build(tmp):
    exe = os.path.join(tmp, "loop_probe")
    flags = subprocess.run(["pkg-config", "--cflags", "--libs", "sdl2", "SDL2_mixer"],
                           check=True, capture_output=True, text=True).stdout.split()
    subprocess.run(["cc", "-O2", "-o", exe, os.path.join(HERE, "loop_probe", "loop_probe.c"), *flags], check=True)
    return exe


def best_offset(out, pattern, lo, hi):
    """Offset in [lo, hi) where `pattern` fits `out` with the least error.

    Squared error for every offset at once: sum(out^2) - 2 corr + sum(p^2),
    the correlation through an FFT.
    """
    lo, hi = max(lo, 0), min(hi, out.shape[1] - pattern.shape[1])
    if hi <= lo:
        raise ValueError("the probe wrote too little sound to search")
    seg = out[:, lo:hi + pattern.shape[1]]
    size = seg.shape[1] + pattern.shape[1]
    corr = np.fft.irfft(np.fft.rfft(seg, size, axis=1) * np.conj(np.fft.rfft(pattern, size, axis=1)),
                        size, axis=1).sum(axis=0)[:hi - lo]
    energy = np.concatenate([[0.0], np.cumsum(np.sum(seg ** 2, axis=0))])
    errors = energy[pattern.shape[1]:pattern.shape[1] + hi - lo] - energy[:hi - lo] - 2 * corr + np.sum(pattern ** 2)
    k = int(np.argmin(errors))
    return lo + k, float(errors[k])


def measure(exe, tmp, name):
    path = os.path.join(MUSIC, name + ".mp3")
    tune, _ = decode(path)
    n = tune.shape[1]
    raw = os.path.join(tmp, name + ".raw")
    subprocess.run([exe, path, raw, str(2.5 * n / SR)], check=True, capture_output=True)
    out = np.fromfile(raw, dtype="<i2").astype(float).reshape(-1, 2).T / 32768.0
    # the device may write some silence before the music starts: search wide
    first, _ = best_offset(out, tune[:, :PROBE], 0, out.shape[1] - 2 * n)
    second, err = best_offset(out, tune[:, :PROBE], first + n - 3 * PROBE, first + n + 3 * PROBE)
    join = out[:, first + n - 64:first + n + 64]
    expected = np.concatenate([tune[:, -64:], tune[:, :64]], axis=1)
    return second - first - n, float(np.max(np.abs(join - expected)))


def main(argv):
    update = "--update" in argv
    names = [a for a in argv if a != "--update"] or list(TUNES)
    unknown = [n for n in names if n not in TUNES]
    if unknown:
        sys.exit(f"unknown tune(s): {', '.join(unknown)}")
    lines = ["| Tune | Gap at loop point (samples) | ms | Largest sample difference across the join |",
             "|---|---:|---:|---:|"]
    with tempfile.TemporaryDirectory() as tmp:
        exe = build(tmp)
        for name in names:
            gap, diff = measure(exe, tmp, name)
            lines.append(f"| {name} | {gap} | {gap * 1000.0 / SR:.2f} | {diff:.5f} |")
            print(lines[-1], flush=True)
    if update:
        replace_section(DOC, BEGIN, END, "\n".join(lines))
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
