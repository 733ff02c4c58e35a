"""Measures the finished sound files as the game will play them.

Files are decoded with libmpg123 (gapless, like SDL_mixer); sox's `stats`
gives peak and RMS of that decode, numpy the rest. For music the loop seam
is checked: the decoded length must be the loop's exact length and the join
from the last sample to the first no rougher than the tune's bar lines.
"""
import os
import re
import subprocess
import tempfile

import numpy as np

from . import loudness
from .audio_io import decode as sox_decode, write_wav
from .dsp import SR, db_to_gain
from .mpg123 import decode as gapless_decode

SILENCE_DB = -60.0


def sox_stats(wav_path):
    """Peak and RMS level in dBFS (sox `stats`, all channels together)."""
    out = subprocess.run(["sox", wav_path, "-n", "stats"], check=True, capture_output=True, text=True).stderr
    grab = lambda label: float(re.search(rf"^{label}\s+(-?[\d.]+|-inf)", out, re.M).group(1))
    return grab("Pk lev dB"), grab("RMS lev dB")


def silent_ms(data):
    """Leading and trailing silence (below -60 dBFS) in milliseconds."""
    loud = np.nonzero(np.max(np.abs(data), axis=0) > db_to_gain(SILENCE_DB))[0]
    if loud.size == 0:
        return data.shape[1] * 1000.0 / SR, data.shape[1] * 1000.0 / SR
    return loud[0] * 1000.0 / SR, (data.shape[1] - 1 - loud[-1]) * 1000.0 / SR


def seam(data, bar, half_window=220):
    """(roughness at the loop point, largest roughness at any other bar line).

    Roughness is the RMS of sample-to-sample steps over 10 ms: a click or
    a jump at the seam would raise it. The loop point is a bar line, where
    a drum often hits, so it is compared with the tune's other bar lines;
    single samples are not, because MP3 coding moves them all a little.
    """
    def rough(i):
        window = data[:, np.arange(i - half_window, i + half_window) % data.shape[1]]
        return float(np.sqrt(np.mean(np.diff(window, axis=1) ** 2)))
    return rough(0), max(rough(i) for i in range(bar, data.shape[1], bar))


def measure(path, bar_samples=None):
    """Measure one file; music is given with its bar length in samples."""
    music = bar_samples is not None
    data, rate = gapless_decode(path)
    with tempfile.TemporaryDirectory() as tmp:
        wav = os.path.join(tmp, "decoded.wav")
        write_wav(wav, data)
        peak_db, rms_db = sox_stats(wav)
    lead, trail = silent_ms(data)
    row = {
        "file": os.path.basename(path), "rate": rate, "channels": data.shape[0], "samples": data.shape[1],
        "seconds": data.shape[1] / rate, "bytes": os.path.getsize(path), "peak_db": peak_db, "rms_db": rms_db,
        "lufs": loudness.integrated(data, periodic=True) if music else loudness.max_momentary(data),
        "lead_ms": lead, "trail_ms": trail,
    }
    if music:
        row["seam_rough"], row["bars_rough"] = seam(data, bar_samples)
        # a decoder that ignores the LAME tag (sox's) plays delay and padding too
        row["plain_extra_ms"] = (sox_decode(path).shape[1] - data.shape[1]) * 1000.0 / SR
    return row
