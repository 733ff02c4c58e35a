"""The fourteen sound effects, synthesised from scratch (mono)."""
import numpy as np

from .dsp import SR, bandpass, exp_decay, fade, highpass, lowpass, midi_to_hz, padded_filter, lowpass_response, samples
from .instruments import analog, fm_bell


def _t(secs):
    return np.arange(samples(secs)) / SR


def _noise(n, seed):
    return np.random.default_rng(seed).uniform(-1.0, 1.0, n)


def _sweep_phase(f0, f1, n, curve="exp"):
    freq = np.geomspace(f0, f1, n) if curve == "exp" else np.linspace(f0, f1, n)
    return 2 * np.pi * np.cumsum(freq) / SR


def _place(total, parts):
    """Mix (start seconds, buffer) pairs into one buffer `total` seconds long."""
    out = np.zeros(samples(total))
    for start, buf in parts:
        s = samples(start)
        take = min(buf.size, out.size - s)
        out[s:s + take] += buf[:take]
    return out


def click():
    t = _t(0.03)
    tick = np.sin(2 * np.pi * 2300 * t) * np.exp(-t / 0.004)
    snap = highpass(_noise(t.size, 1), 3000.0) * np.exp(-t / 0.002)
    return tick + 0.6 * snap


def error():
    def buzz(secs, f):
        t = _t(secs)
        tone = analog(f, t.size, "square", cutoff=1400.0, resonance=1.1) + analog(f * 1.06, t.size, "saw", cutoff=1000.0)
        return tone * np.minimum(1.0, t / 0.005) * np.minimum(1.0, (secs - t) / 0.02)
    return _place(0.42, [(0.0, buzz(0.16, 98.0)), (0.21, buzz(0.2, 92.0))])


def intro():
    """A swoosh that rises under a shimmer of high bells, about 1.6 s."""
    n = samples(1.6)
    t = np.arange(n) / SR
    pos = t / t[-1]
    noise = _noise(n, 3)
    swoosh = np.zeros(n)
    for i, c in enumerate((300.0, 800.0, 2000.0, 5000.0, 10000.0)):
        weight = np.clip(1.0 - np.abs(pos * 4 * 1.3 - i), 0.0, 1.0)
        swoosh += weight * bandpass(noise, c / 1.7, c * 1.7)
    swoosh *= np.sin(np.pi * np.clip(pos * 1.15, 0, 1)) ** 2
    rng = np.random.default_rng(4)
    shimmer = np.zeros(n)
    pentatonic = (0, 2, 4, 7, 9)
    for k in range(26):
        start = 0.15 + 1.1 * k / 26 + rng.uniform(0, 0.04)
        midi = 84 + pentatonic[k % 5] + 12 * (k % 3 == 2)
        bell = fm_bell(midi_to_hz(midi), samples(1.6 - start), ratio=3.0, index=1.2, decay=0.35)
        s = samples(start)
        shimmer[s:] += bell * (0.35 + 0.65 * k / 26)
    return fade(0.8 * swoosh + 0.18 * shimmer, 0.01, 0.3)


def shot():
    n = samples(0.22)
    t = np.arange(n) / SR
    tone = np.sign(np.sin(_sweep_phase(1500.0, 260.0, n))) * 0.6 + np.sin(_sweep_phase(1500.0, 260.0, n))
    tone = padded_filter(tone, lowpass_response(5000.0))
    return fade(tone * np.exp(-t / 0.07) + 0.3 * highpass(_noise(n, 5), 2000.0) * np.exp(-t / 0.01), 0.002, 0.02)


def zap():
    n = samples(0.75)
    t = np.arange(n) / SR
    carrier = _sweep_phase(900.0, 70.0, n)
    mod = np.sin(_sweep_phase(2200.0, 140.0, n))
    body = np.sin(carrier + 6.0 * np.exp(-t / 0.3) * mod)
    rng = np.random.default_rng(6)
    gate = np.repeat(rng.random(n // 220 + 1) < 0.45, 220)[:n]
    crackle = highpass(_noise(n, 7), 1500.0) * gate
    return fade((body + 0.6 * crackle) * np.exp(-t / 0.28), 0.002, 0.08)


def exit_():
    """The figure leaves: a rising warp with a bell arpeggio above it."""
    n = samples(1.0)
    t = np.arange(n) / SR
    warp = np.sin(_sweep_phase(180.0, 1500.0, n)) * 0.5
    warp += 0.3 * np.sin(2 * _sweep_phase(180.0, 1500.0, n))
    whoosh = bandpass(_noise(n, 8), 600.0, 6000.0) * np.sin(np.pi * t / t[-1]) * 0.35
    bells = _place(1.0, [(0.08 * i, fm_bell(midi_to_hz(m), samples(0.6), ratio=2.0, index=1.0, decay=0.2))
                         for i, m in enumerate((72, 76, 79, 84, 88))])
    return fade((warp + whoosh) * np.sin(np.pi * t / t[-1]) + 0.5 * bells, 0.005, 0.1)


def _blips(notes, wave, note_secs, gap):
    parts = []
    for i, m in enumerate(notes):
        n = samples(note_secs)
        t = np.arange(n) / SR
        tone = analog(midi_to_hz(m), n, wave, cutoff=9000.0) if wave != "sine" else np.sin(2 * np.pi * midi_to_hz(m) * t)
        parts.append((i * gap, fade(tone * np.exp(-t / (note_secs / 2.5)), 0.002, 0.01)))
    return _place(gap * (len(notes) - 1) + note_secs, parts)


def collect_cube():
    return _blips((88, 95), "square", 0.09, 0.06)


def collect_pyramid():
    return _blips((84, 88, 91), "triangle", 0.11, 0.055)


def collect_sphere():
    n = samples(0.22)
    t = np.arange(n) / SR
    bloop = np.sin(_sweep_phase(420.0, 980.0, n)) + 0.2 * np.sin(2 * _sweep_phase(420.0, 980.0, n))
    return fade(bloop * np.sin(np.pi * t / t[-1]) ** 0.7, 0.003, 0.02)


def collect_star():
    bells = [(0.05 * i, fm_bell(midi_to_hz(m), samples(0.35), ratio=3.5, index=1.8, decay=0.12))
             for i, m in enumerate((91, 96, 100, 103))]
    buf = _place(0.5, bells)
    glitter = highpass(_noise(buf.size, 9), 6000.0) * exp_decay(buf.size, 0.12) * 0.15
    return fade(buf + glitter, 0.002, 0.05)


def coin(kind):
    """A two-note chime; the worthier the coin, the higher and brighter."""
    base, index, cutoff, decay = {
        "copper": (76, 0.6, 2600.0, 0.09),
        "silver": (83, 1.4, 7000.0, 0.14),
        "gold": (88, 2.6, 16000.0, 0.2),
    }[kind]
    notes = [(0.0, fm_bell(midi_to_hz(base), samples(0.45), ratio=2.0, index=index, decay=decay)),
             (0.07, fm_bell(midi_to_hz(base + 5), samples(0.45), ratio=2.0, index=index, decay=decay * 1.4))]
    if kind == "gold":
        notes.append((0.07, 0.4 * fm_bell(midi_to_hz(base + 17), samples(0.45), ratio=3.0, index=1.5, decay=0.15)))
    buf = _place(0.52, notes)
    return fade(padded_filter(buf, lowpass_response(cutoff)), 0.001, 0.05)


def collect_surprise():
    n = samples(0.28)
    t = np.arange(n) / SR
    gliss = np.sin(_sweep_phase(300.0, 1300.0, n)) + 0.3 * np.sign(np.sin(_sweep_phase(300.0, 1300.0, n)))
    gliss = lowpass(gliss, 4000.0) * np.minimum(1.0, t / 0.02)
    chord = [(0.26, fm_bell(midi_to_hz(m), samples(0.42), ratio=2.0, index=1.2, decay=0.2)) for m in (84, 88, 91, 96)]
    return fade(_place(0.7, [(0.0, 0.6 * gliss)] + chord), 0.002, 0.06)


EFFECTS = {
    "Click": click, "Error": error, "Intro": intro, "Shot": shot, "Zap": zap, "Exit": exit_,
    "CollectCube": collect_cube, "CollectPyramid": collect_pyramid, "CollectSphere": collect_sphere,
    "CollectStar": collect_star,
    "CollectCopperCoin": lambda: coin("copper"), "CollectSilverCoin": lambda: coin("silver"),
    "CollectGoldCoin": lambda: coin("gold"), "CollectSurprise": collect_surprise,
}
