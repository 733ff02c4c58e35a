"""Renders a composed tune into one seamless stereo loop.

Everything is circular: a note or echo that rings past the end of the loop
is folded back into its start, and the reverb is a circular convolution, so
the last sample flows into the first exactly as any two neighbours do.
"""
import numpy as np

from . import drums, loudness
from .composer import STEPS_PER_BAR, Composer
from .dsp import SR, bandpass, is_smooth, smooth_length, db_to_gain, highpass, lowpass, midi_to_hz, samples
from .instruments import VOICES
from .limiter import limit

TARGET_LUFS = -16.0
CEILING_DB = -2.0

PART_LEVEL = {"lead": 0.30, "counter": 0.12, "pad": 0.10, "arp": 0.13, "bass": 0.36}
DRUM_LEVEL = {"K": 0.6, "S": 0.42, "C": 0.36, "h": 0.14, "o": 0.12, "X": 0.16, "T": 0.38, "t": 0.38, "z": 0.14}
DRUM_PAN = {"K": 0.0, "S": 0.05, "C": -0.1, "h": 0.35, "o": 0.35, "X": -0.3, "T": -0.35, "t": 0.35, "z": -0.4}
REVERB_SEND = {"lead": 0.22, "counter": 0.4, "pad": 0.45, "arp": 0.35, "bass": 0.0, "drums": 0.10, "riser": 0.5}


def step_samples(bpm):
    """Samples per sixteenth note: a whole number, so the grid never drifts,
    and one with only small prime factors (the tempo moves by well under one
    per cent), so the loop-long FFTs stay fast."""
    ideal = SR * 15.0 / bpm
    below = above = int(ideal)
    while not is_smooth(below):
        below -= 1
    while not is_smooth(above):
        above += 1
    return below if ideal - below <= above - ideal else above


def add_circular(bus, buf, start, gains):
    """Add a mono buffer into a (2, N) bus at start, wrapping past the end."""
    n_bus = bus.shape[1]
    pos = start % n_bus
    done = 0
    while done < buf.size:
        take = min(buf.size - done, n_bus - pos)
        for ch, g in enumerate(gains):
            bus[ch, pos:pos + take] += g * buf[done:done + take]
        done += take
        pos = 0
    return bus


def pan_gains(position):
    angle = (position + 1.0) * np.pi / 4.0
    return np.cos(angle), np.sin(angle)


class NoteCache:
    """Identical notes are rendered once: tunes repeat the same notes a lot."""

    def __init__(self):
        self.bufs = {}

    def melodic(self, voice, midi, n_held):
        fn, release, _ = VOICES[voice]
        key = (voice, midi, n_held)
        if key not in self.bufs:
            self.bufs[key] = fn(midi_to_hz(midi), n_held + samples(release))
        return self.bufs[key]

    def drum(self, inst):
        if inst not in self.bufs:
            self.bufs[inst] = drums.KIT[inst]()
        return self.bufs[inst]


def reverb_ir(secs, seed):
    """Stereo impulse response: decorrelated noise, highs dying first."""
    n = smooth_length(samples(secs * 1.3))
    t = np.arange(n) / SR
    rng = np.random.default_rng(seed)
    tau = secs / 6.91
    ir = np.zeros((2, n))
    for ch in range(2):
        noise = rng.normal(size=n)
        ir[ch] = lowpass(noise, 2500.0) * np.exp(-t / tau) + 0.6 * highpass(noise, 2500.0) * np.exp(-t / (tau * 0.45))
    predelay = samples(0.018)
    ir = np.concatenate([np.zeros((2, predelay)), ir], axis=1)
    return ir / np.sqrt(np.sum(ir ** 2) / 2.0)


def circular_convolve(sig, ir):
    n = sig.shape[1]
    ir = ir[:, :n] if ir.shape[1] > n else np.pad(ir, ((0, 0), (0, n - ir.shape[1])))
    return np.fft.irfft(np.fft.rfft(sig, axis=1) * np.fft.rfft(ir, axis=1), n=n, axis=1)


def riser(n, g0, g1, seed):
    """A noise swell whose colour climbs from dark to bright over n samples."""
    rng = np.random.default_rng(seed)
    pos = np.linspace(0.0, 1.0, n)
    centres = (250.0, 700.0, 1800.0, 4500.0, 9000.0)
    out = np.zeros((2, n))
    for ch in range(2):
        noise = rng.uniform(-1, 1, n)
        for i, c in enumerate(centres):
            weight = np.clip(1.0 - np.abs(pos * (len(centres) - 1) - i), 0.0, 1.0)
            out[ch] += weight * bandpass(noise, c / 1.6, c * 1.6)
    return out * (g0 + (g1 - g0) * pos) ** 2


def master(mix, target_lufs=TARGET_LUFS, ceiling_db=CEILING_DB):
    """Bring a loop to the target loudness with its peaks under the ceiling."""
    mix = highpass(mix, 30.0)
    ceiling = db_to_gain(ceiling_db)
    for _ in range(3):
        mix = mix * db_to_gain(target_lufs - loudness.integrated(mix, periodic=True))
        mix = limit(mix, ceiling, periodic=True)
    return mix


def render(style):
    notes, total_steps = Composer(style).compose()
    step = step_samples(style.bpm)
    n = total_steps * step
    buses = {p: np.zeros((2, n)) for p in ("lead", "counter", "pad", "arp", "bass", "drums", "riser")}
    cache = NoteCache()
    swing = int(round(style.swing * step))
    for note in notes:
        start = note.step * step + (swing if note.step % 4 == 2 else 0)
        if note.part in ("drums", "hats"):
            buf = cache.drum(note.voice)
            g = note.velocity * DRUM_LEVEL[note.voice]
            add_circular(buses["drums"], buf, start, [g * x for x in pan_gains(DRUM_PAN[note.voice])])
            continue
        held = int(note.length * step * VOICES[note.voice][2])
        buf = cache.melodic(note.voice, note.midi, held)
        g = note.velocity * PART_LEVEL[note.part]
        position = {"arp": 0.45 if (note.step // max(1, style.arp_rate)) % 2 else -0.45,
                    "counter": 0.3, "lead": -0.05}.get(note.part, 0.0)
        add_circular(buses[note.part], buf, start, [g * x for x in pan_gains(position)])

    first = 0
    for sec in style.sections:
        length = len(sec.chords) * STEPS_PER_BAR * step
        if "riser" in sec.layers:
            g0, g1 = sec.layers["riser"]
            buses["riser"][:, first:first + length] += 0.25 * riser(length, g0, g1, style.seed)
        first += length

    haas = samples(0.013)
    buses["pad"][1] = np.roll(buses["pad"][1], haas)
    if style.bass_drive > 0:
        buses["bass"] = np.tanh(style.bass_drive * buses["bass"]) / style.bass_drive
    if style.lead_delay:
        echo = np.zeros_like(buses["lead"])
        for i in range(1, 4):
            src = buses["lead"][::-1] if i % 2 else buses["lead"]  # ping-pong: swap sides
            echo += 0.38 ** i * np.roll(src, i * 3 * step, axis=1)
        buses["lead"] = buses["lead"] + lowpass(echo, 3500.0)

    dry = sum(buses.values())
    send = sum(REVERB_SEND[p] * b for p, b in buses.items())
    wet = circular_convolve(send, reverb_ir(style.reverb_secs, style.seed))
    return master(dry + 0.5 * wet)
