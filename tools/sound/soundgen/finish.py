"""From float samples to a committed MP3 with its peaks under -1 dBFS.

MP3 coding can lift peaks a little above those of the source, so the file
is decoded after encoding and, if a peak came out too high, made again a
little quieter.
"""
import os

import numpy as np

from .audio_io import decode, encode_mp3, write_wav
from .dsp import db_to_gain, gain_to_db

PEAK_LIMIT_DB = -1.0
MARGIN_DB = 0.2


def decoded_peak_db(path):
    return gain_to_db(np.max(np.abs(decode(path))))


def publish(buf, mp3_path, work_dir, mono, seed=0):
    """Encode buf to mp3_path; returns the decoded peak in dBFS."""
    os.makedirs(work_dir, exist_ok=True)
    wav = os.path.join(work_dir, os.path.basename(mp3_path)[:-4] + ".wav")
    gain = 1.0
    for _ in range(6):
        write_wav(wav, buf * gain, seed)
        encode_mp3(wav, mp3_path, mono)
        pk = decoded_peak_db(mp3_path)
        if pk <= PEAK_LIMIT_DB - MARGIN_DB:
            return pk
        gain *= db_to_gain(PEAK_LIMIT_DB - MARGIN_DB - pk)
    raise RuntimeError(f"{mp3_path}: peak {pk:.2f} dBFS stays above {PEAK_LIMIT_DB} dBFS")
