"""Level and trim for sounds that play once: effects and voices.

A short sound seems as loud as its loudest 400 ms, so that is what is set
to the target; a limiter then keeps the peaks under the ceiling.
"""
import numpy as np

from . import loudness
from .dsp import db_to_gain, fade, highpass_response, padded_filter, samples
from .limiter import limit

TARGET_LUFS = -15.0
CEILING_DB = -2.0
SILENCE = db_to_gain(-60.0)


def trim(buf, threshold=SILENCE, keep_secs=0.003):
    """Cut leading and trailing silence, keeping a few ms around the sound."""
    loud = np.nonzero(np.abs(buf) > threshold)[0]
    if loud.size == 0:
        raise ValueError("the sound is silent")
    keep = samples(keep_secs)
    return buf[max(0, loud[0] - keep):loud[-1] + keep + 1]


def finish(buf, target_lufs=TARGET_LUFS, ceiling_db=CEILING_DB):
    buf = padded_filter(np.asarray(buf, dtype=float), highpass_response(35.0))
    for _ in range(3):
        buf = buf * db_to_gain(target_lufs - loudness.max_momentary(buf))
        buf = limit(buf, db_to_gain(ceiling_db), attack_secs=0.002)
    return fade(trim(buf), 0.001, 0.004)
