"""Synthesised drum kit: every hit is made from sines, noise and filters."""
import numpy as np

from .dsp import SR, bandpass, exp_decay, highpass, samples


def _noise(n, seed):
    return np.random.default_rng(seed).uniform(-1.0, 1.0, n)


def kick(n=None, punch=1.0):
    n = n or samples(0.45)
    t = np.arange(n) / SR
    freq = 45.0 + 110.0 * np.exp(-t / 0.035)
    body = np.sin(2 * np.pi * np.cumsum(freq) / SR) * np.exp(-t / 0.18)
    click = highpass(_noise(n, 11), 2500.0) * np.exp(-t / 0.004) * 0.5 * punch
    return np.tanh(1.6 * (body + click)) / np.tanh(1.6)


def snare(n=None, tone=190.0):
    n = n or samples(0.3)
    t = np.arange(n) / SR
    body = (np.sin(2 * np.pi * tone * t) + 0.5 * np.sin(2 * np.pi * tone * 1.74 * t)) * np.exp(-t / 0.05)
    rattle = bandpass(_noise(n, 12), 1200.0, 9000.0) * np.exp(-t / 0.09)
    return 0.55 * body + 1.1 * rattle


def clap(n=None):
    n = n or samples(0.35)
    t = np.arange(n) / SR
    env = np.zeros(n)
    for start in (0.0, 0.011, 0.023):
        env += np.where(t >= start, np.exp(-(t - start) / 0.006), 0.0)
    env += np.where(t >= 0.03, np.exp(-(t - 0.03) / 0.12) * 0.6, 0.0)
    return bandpass(_noise(n, 13), 900.0, 4000.0) * env * 1.3


def _metal(n, seed):
    """Six detuned square waves: the classic metallic cymbal source."""
    t = np.arange(n) / SR
    freqs = (205.3, 304.4, 369.6, 522.7, 540.0, 800.0)
    sq = sum(np.sign(np.sin(2 * np.pi * f * t + p))
              for f, p in zip(freqs, np.random.default_rng(seed).uniform(0, 6.28, 6)))
    return sq / 6.0


def hat_closed(n=None):
    n = n or samples(0.08)
    src = 0.6 * _metal(n, 14) + 0.4 * _noise(n, 15)
    return highpass(src, 7000.0, order=4) * exp_decay(n, 0.018) * 1.4


def hat_open(n=None):
    n = n or samples(0.35)
    src = 0.6 * _metal(n, 16) + 0.4 * _noise(n, 17)
    return highpass(src, 6500.0, order=4) * exp_decay(n, 0.11) * 1.2


def crash(n=None):
    n = n or samples(1.6)
    src = 0.5 * _metal(n, 18) + 0.7 * _noise(n, 19)
    return highpass(src, 3500.0, order=2) * exp_decay(n, 0.45) * 0.9


def tom(n=None, pitch=110.0):
    n = n or samples(0.4)
    t = np.arange(n) / SR
    freq = pitch * (1.0 + 0.6 * np.exp(-t / 0.04))
    return np.sin(2 * np.pi * np.cumsum(freq) / SR) * np.exp(-t / 0.16)


def shaker(n=None):
    n = n or samples(0.06)
    t = np.arange(n) / SR
    env = np.minimum(t / 0.01, 1.0) * np.exp(-t / 0.02)
    return bandpass(_noise(n, 20), 5000.0, 12000.0) * env


KIT = {
    "K": kick, "S": snare, "C": clap, "h": hat_closed, "o": hat_open,
    "X": crash, "T": lambda: tom(pitch=140.0), "t": lambda: tom(pitch=95.0), "z": shaker,
}
