"""Loudness as listeners hear it: K-weighted, gated, in LUFS (ITU-R BS.1770).

Used to give every tune, effect and voice the same perceived level. The
K-weighting is applied as a magnitude response in the frequency domain,
which gives the same block energies as the time-domain filters.
"""
import numpy as np

from .dsp import SR, samples

BLOCK_SECS = 0.4
HOP_SECS = 0.1
ABSOLUTE_GATE = -70.0
RELATIVE_GATE = -10.0


def _biquad_mag(b, a, freqs):
    z = np.exp(-2j * np.pi * np.asarray(freqs) / SR)
    num = b[0] + b[1] * z + b[2] * z * z
    den = a[0] + a[1] * z + a[2] * z * z
    return np.abs(num / den)


def k_weighting(freqs):
    """Magnitude of the BS.1770 pre-filter (high shelf then high pass) at SR."""
    gain_db, fc, q = 3.999843853973347, 1681.974450955533, 0.7071752369554196
    k = np.tan(np.pi * fc / SR)
    vh = 10.0 ** (gain_db / 20.0)
    vb = vh ** 0.4996667741545416
    a0 = 1.0 + k / q + k * k
    shelf_b = ((vh + vb * k / q + k * k) / a0, 2.0 * (k * k - vh) / a0, (vh - vb * k / q + k * k) / a0)
    shelf_a = (1.0, 2.0 * (k * k - 1.0) / a0, (1.0 - k / q + k * k) / a0)
    fc, q = 38.13547087602444, 0.5003270373238773
    k = np.tan(np.pi * fc / SR)
    a0 = 1.0 + k / q + k * k
    hp_b = (1.0, -2.0, 1.0)
    hp_a = (1.0, 2.0 * (k * k - 1.0) / a0, (1.0 - k / q + k * k) / a0)
    return _biquad_mag(shelf_b, shelf_a, freqs) * _biquad_mag(hp_b, hp_a, freqs)


def _as_channels(buf):
    buf = np.asarray(buf, dtype=float)
    return buf[np.newaxis, :] if buf.ndim == 1 else buf


def block_loudness(buf, periodic=False):
    """Loudness of each 400 ms block (hop 100 ms), in LUFS.

    A periodic buffer (a music loop) is weighted and blocked around its seam;
    a one-shot sound is padded with silence to at least one block.
    """
    chans = _as_channels(buf)
    block, hop = samples(BLOCK_SECS), samples(HOP_SECS)
    n = chans.shape[1]
    if not periodic:
        pad = max(block - n, 0) + samples(0.5)
        chans = np.concatenate([chans, np.zeros((chans.shape[0], pad))], axis=1)
    spec = np.fft.rfft(chans, axis=1)
    weighted = np.fft.irfft(spec * k_weighting(np.fft.rfftfreq(chans.shape[1], 1.0 / SR)),
                            n=chans.shape[1], axis=1)
    power = np.sum(weighted ** 2, axis=0)  # channel weights are 1 for L and R
    if periodic:
        power = np.concatenate([power, power[:block]])
        starts = np.arange(0, n, hop)
    else:
        starts = np.arange(0, max(n - block, 0) + 1, hop)
    csum = np.concatenate([[0.0], np.cumsum(power)])
    mean_sq = (csum[starts + block] - csum[starts]) / block
    return -0.691 + 10.0 * np.log10(np.maximum(mean_sq, 1e-20))


def integrated(buf, periodic=False):
    """Gated integrated loudness in LUFS (-inf-like -120 for silence)."""
    blocks = block_loudness(buf, periodic)
    above = blocks[blocks > ABSOLUTE_GATE]
    if above.size == 0:
        return -120.0
    energy = lambda lufs: np.mean(10.0 ** ((lufs + 0.691) / 10.0))
    gate = -0.691 + 10.0 * np.log10(energy(above)) + RELATIVE_GATE
    gated = above[above > gate]
    return float(-0.691 + 10.0 * np.log10(energy(gated)))


def max_momentary(buf):
    """The loudest 400 ms of a short sound: how loud an effect or word seems."""
    return float(np.max(block_loudness(buf, periodic=False)))
