"""A look-ahead peak limiter that works on whole buffers.

The gain curve is the sliding minimum of the gain each sample needs, then
smoothed by a moving average no wider than that minimum window, so the
smoothed gain never lets a sample through above the ceiling.
"""
import numpy as np

from .dsp import samples


def sliding_min(values, half_width):
    """Minimum over [i - half_width, i + half_width] for every i (van Herk)."""
    k = 2 * half_width + 1
    n = values.size
    padded = np.concatenate([np.full(half_width, np.inf), values,
                             np.full(half_width + (-(n + 2 * half_width)) % k, np.inf)])
    blocks = padded.reshape(-1, k)
    prefix = np.minimum.accumulate(blocks, axis=1).ravel()
    suffix = np.minimum.accumulate(blocks[:, ::-1], axis=1)[:, ::-1].ravel()
    idx = np.arange(n)
    return np.minimum(suffix[idx], prefix[idx + k - 1])


def moving_average(values, half_width):
    k = 2 * half_width + 1
    csum = np.concatenate([[0.0], np.cumsum(values)])
    return (csum[k:] - csum[:-k]) / k


def limit(buf, ceiling, attack_secs=0.008, periodic=False):
    """Scale buf down where needed so that no sample exceeds `ceiling`.

    A periodic buffer (a music loop) is limited around its seam as well.
    """
    chans = np.atleast_2d(np.asarray(buf, dtype=float))
    mag = np.max(np.abs(chans), axis=0)
    need = np.minimum(1.0, ceiling / np.maximum(mag, 1e-12))
    w = max(1, samples(attack_secs))
    if periodic:
        ext = np.concatenate([need[-2 * w:], need, need[:2 * w]])
    else:
        ext = np.concatenate([np.ones(2 * w), need, np.ones(2 * w)])
    gain = moving_average(sliding_min(ext, w), w)[w:w + need.size]
    out = chans * gain
    return out.reshape(np.shape(buf))
