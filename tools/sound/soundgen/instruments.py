"""Synth voices for the music: each returns a mono note buffer of n samples.

The "analogue" voices are additive: every harmonic of the waveform is
weighted by a resonant low-pass whose cutoff can move over the note, which
sounds like a subtractive synth but never aliases.
"""
import numpy as np

from .dsp import SR, envelope_adsr, exp_decay, samples

NYQUIST_GUARD = 0.45 * SR
MAX_HARMONICS = 60


def harmonic_weights(wave, k):
    k = np.asarray(k, dtype=float)
    if wave == "saw":
        return 1.0 / k
    if wave == "square":
        return np.where(k % 2 == 1, 1.0 / k, 0.0)
    if wave == "triangle":
        sign = np.where((k - 1) % 4 == 0, 1.0, -1.0)
        return np.where(k % 2 == 1, sign / (k * k), 0.0)
    if wave == "pulse":  # 25 % duty: hollow, reedy
        return np.abs(np.sin(np.pi * k * 0.25)) / k
    if wave == "sine":
        return np.where(k == 1, 1.0, 0.0)
    raise ValueError(f"unknown waveform {wave!r}")


def _phase(freq, n, vibrato_depth=0.0, vibrato_rate=5.5, vibrato_delay=0.25, glide_from=None, glide_secs=0.05):
    inst = np.full(n, float(freq))
    if glide_from is not None:
        g = min(n, samples(glide_secs))
        inst[:g] = np.geomspace(glide_from, freq, g)
    if vibrato_depth > 0.0:
        t = np.arange(n) / SR
        ramp = np.clip((t - vibrato_delay) / 0.3, 0.0, 1.0)
        inst *= 2.0 ** (vibrato_depth / 1200.0 * ramp * np.sin(2 * np.pi * vibrato_rate * t))
    return 2.0 * np.pi * np.cumsum(inst) / SR


def analog(freq, n, wave="saw", cutoff=3000.0, resonance=0.9, cutoff_env=None, detune_cents=(0.0,),
           vibrato=0.0, glide_from=None, phase_seed=0):
    """A band-limited waveform through a resonant low-pass.

    cutoff_env, if given, is an array of n multipliers for the cutoff (a
    filter envelope). Several detune values make an ensemble (chorus).
    """
    out = np.zeros(n)
    rng = np.random.default_rng(phase_seed)
    cut = cutoff * (cutoff_env if cutoff_env is not None else 1.0)
    for cents in detune_cents:
        f = freq * 2.0 ** (cents / 1200.0)
        count = int(min(MAX_HARMONICS, NYQUIST_GUARD // f))
        base = _phase(f, n, vibrato, glide_from=glide_from) + rng.uniform(0, 2 * np.pi)
        for k in range(1, count + 1):
            w = harmonic_weights(wave, k)
            if w == 0.0:
                continue
            x = (k * f) / np.maximum(cut, 20.0)
            filt = 1.0 / np.sqrt((1.0 - x * x) ** 2 + (x / resonance) ** 2)
            if np.max(w * filt) < 1e-4:
                continue
            out += w * filt * np.sin(k * base)
    return out / len(detune_cents)


def fm_bell(freq, n, ratio=3.5, index=2.5, decay=0.8, brightness_decay=0.25):
    """Two-operator FM: bells, chimes and electric-piano tones."""
    t = np.arange(n) / SR
    idx = index * np.exp(-t / brightness_decay)
    mod = np.sin(2 * np.pi * freq * ratio * t)
    return np.sin(2 * np.pi * freq * t + idx * mod) * np.exp(-t / decay)


# ---- Named voices used by the arranger. Each takes (freq, n, velocity). ----

def lead_square(freq, n):
    env = envelope_adsr(n, 0.008, 0.15, 0.7, 0.08)
    fenv = 0.6 + 1.4 * exp_decay(n, 0.12)
    return env * analog(freq, n, "square", cutoff=freq * 6, resonance=1.2, cutoff_env=fenv, vibrato=18)


def lead_saw(freq, n):
    env = envelope_adsr(n, 0.01, 0.2, 0.75, 0.1)
    fenv = 0.7 + 1.6 * exp_decay(n, 0.15)
    return env * analog(freq, n, "saw", cutoff=freq * 5, resonance=1.4, cutoff_env=fenv,
                        detune_cents=(-6.0, 6.0), vibrato=20)


def lead_pulse(freq, n):
    env = envelope_adsr(n, 0.005, 0.1, 0.6, 0.06)
    return env * analog(freq, n, "pulse", cutoff=freq * 8, resonance=1.0, vibrato=12)


def lead_bell(freq, n):
    return fm_bell(freq, n, ratio=3.5, index=2.0, decay=0.5) * envelope_adsr(n, 0.002, 0.0, 1.0, 0.05)


def lead_brass(freq, n):
    env = envelope_adsr(n, 0.04, 0.2, 0.8, 0.12)
    fenv = np.clip(np.arange(n) / samples(0.08), 0.25, 1.0)
    return env * analog(freq, n, "saw", cutoff=freq * 4, resonance=0.8, cutoff_env=fenv,
                        detune_cents=(-4.0, 0.0, 5.0), vibrato=14)


def lead_flute(freq, n):
    env = envelope_adsr(n, 0.05, 0.1, 0.85, 0.15)
    breath = np.random.default_rng(int(freq)).normal(size=n) * 0.02
    return env * (analog(freq, n, "triangle", cutoff=freq * 4, vibrato=25) + breath)


def pad_strings(freq, n):
    env = envelope_adsr(n, 0.35, 0.3, 0.85, 0.6)
    return env * analog(freq, n, "saw", cutoff=1800.0, resonance=0.7,
                        detune_cents=(-11.0, -3.0, 4.0, 12.0), phase_seed=int(freq * 7))


def pad_warm(freq, n):
    env = envelope_adsr(n, 0.6, 0.4, 0.8, 0.9)
    return env * analog(freq, n, "triangle", cutoff=1200.0, detune_cents=(-7.0, 7.0), phase_seed=int(freq * 3))


def pad_organ(freq, n):
    env = envelope_adsr(n, 0.02, 0.05, 0.9, 0.1)
    t = np.arange(n) / SR
    tone = sum(a * np.sin(2 * np.pi * freq * m * t) for m, a in ((0.5, 0.5), (1, 1.0), (2, 0.6), (3, 0.3), (4, 0.2)))
    return env * tone * 0.5


def pluck(freq, n):
    env = envelope_adsr(n, 0.002, 0.25, 0.0, 0.05)
    fenv = 0.25 + 2.5 * exp_decay(n, 0.06)
    return env * analog(freq, n, "saw", cutoff=freq * 3, resonance=1.6, cutoff_env=fenv)


def pluck_bell(freq, n):
    return fm_bell(freq, n, ratio=2.0, index=1.5, decay=0.35)


def bass_saw(freq, n):
    env = envelope_adsr(n, 0.004, 0.12, 0.65, 0.04)
    fenv = 0.5 + 2.0 * exp_decay(n, 0.07)
    sub = np.sin(_phase(freq, n)) * 0.6
    return env * (analog(freq, n, "saw", cutoff=freq * 5, resonance=1.3, cutoff_env=fenv) + sub)


def bass_square(freq, n):
    env = envelope_adsr(n, 0.004, 0.1, 0.7, 0.04)
    return env * (analog(freq, n, "square", cutoff=freq * 4, resonance=1.0) + 0.5 * np.sin(_phase(freq, n)))


def bass_round(freq, n):
    env = envelope_adsr(n, 0.01, 0.3, 0.6, 0.08)
    return env * (np.sin(_phase(freq, n)) + 0.25 * analog(freq, n, "triangle", cutoff=freq * 3))


# name -> (voice, release in seconds: how long a note rings after its length,
#          share of a note's written length that it is held)
VOICES = {
    "lead_square": (lead_square, 0.08, 0.9), "lead_saw": (lead_saw, 0.1, 0.92),
    "lead_pulse": (lead_pulse, 0.06, 0.85), "lead_bell": (lead_bell, 0.05, 1.0),
    "lead_brass": (lead_brass, 0.12, 0.92), "lead_flute": (lead_flute, 0.15, 0.95),
    "pad_strings": (pad_strings, 0.6, 1.0), "pad_warm": (pad_warm, 0.9, 1.0), "pad_organ": (pad_organ, 0.1, 0.97),
    "pluck": (pluck, 0.05, 0.8), "pluck_bell": (pluck_bell, 0.3, 1.0),
    "bass_saw": (bass_saw, 0.04, 0.85), "bass_square": (bass_square, 0.04, 0.85), "bass_round": (bass_round, 0.08, 0.9),
}
