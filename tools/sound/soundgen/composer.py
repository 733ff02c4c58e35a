"""Turns a tune's style (key, chords, form, instruments) into notes.

Time is counted in sixteenth-note steps from the start of the loop; a bar
has 16 steps. Melodies are built from two-bar motifs that come back in
every section of the same name, so each tune has a theme one can hum.
"""
from dataclasses import dataclass, field

import numpy as np

from .theory import chord_pitch_classes, melody_scale, nearest, notes_in_range, parse_chord

STEPS_PER_BAR = 16

RHYTHMS = {  # one bar each: (onset, length) in steps
    1: [[(0, 8), (8, 8)], [(0, 12), (12, 4)], [(0, 4), (4, 4), (8, 8)], [(0, 6), (6, 2), (8, 8)],
        [(0, 6), (6, 6), (12, 4)]],
    2: [[(0, 4), (4, 4), (8, 4), (12, 4)], [(0, 6), (6, 2), (8, 4), (12, 4)], [(0, 3), (3, 3), (6, 2), (8, 8)],
        [(0, 4), (4, 2), (6, 2), (8, 6), (14, 2)], [(0, 2), (2, 2), (4, 4), (8, 4), (12, 4)],
        [(2, 2), (4, 4), (8, 2), (10, 6)]],
    3: [[(0, 2), (2, 2), (4, 2), (6, 2), (8, 4), (12, 4)], [(0, 3), (3, 3), (6, 3), (9, 3), (12, 2), (14, 2)],
        [(0, 2), (2, 1), (3, 3), (6, 2), (8, 2), (10, 2), (12, 4)], [(0, 2), (2, 2), (4, 1), (5, 3), (8, 2), (10, 2), (12, 2), (14, 2)],
        [(0, 1), (1, 1), (2, 2), (4, 2), (6, 2), (8, 3), (11, 3), (14, 2)]],
}
CADENCES = [[(0, 4), (4, 4), (8, 8)], [(0, 12)], [(0, 6), (6, 2), (8, 8)], [(0, 16)]]
STEP_CHOICES = (-3, -2, -2, -1, -1, -1, 0, 1, 1, 1, 2, 2, 3)

BASS_PATTERNS = {  # (onset, length, tone): r root, 3 third, 5 fifth, o octave, a approach
    "long": [(0, 16, "r")],
    "half": [(0, 8, "r"), (8, 8, "5")],
    "roots8": [(i * 2, 2, "r") for i in range(8)],
    "octave": [(i * 2, 2, "r" if i % 2 == 0 else "o") for i in range(8)],
    "pulse16": [(i, 1, "o" if i % 8 == 6 else "r") for i in range(16)],
    "walk": [(0, 4, "r"), (4, 4, "3"), (8, 4, "5"), (12, 4, "a")],
    "sync": [(0, 3, "r"), (3, 3, "r"), (6, 2, "5"), (8, 3, "r"), (11, 3, "o"), (14, 2, "5")],
    "drive": [(0, 2, "r"), (2, 2, "r"), (4, 2, "o"), (6, 2, "r"), (8, 2, "r"), (10, 2, "5"), (12, 2, "o"), (14, 2, "r")],
    "gallop": [(0, 2, "r"), (3, 1, "r"), (4, 2, "r"), (7, 1, "r"), (8, 2, "r"), (11, 1, "r"), (12, 2, "5"), (15, 1, "o")],
}

DRUM_PATTERNS = {  # per instrument, 16 steps, digit = velocity in ninths
    "soft": {"K": "7.......5.......", "z": "5.3.5.3.5.3.5.3."},
    "pop": {"K": "9.......9.5.....", "S": "....9.......9...", "h": "6.4.6.4.6.4.6.4."},
    "funk": {"K": "9.....7...7.....", "S": "....9..3.3..9...", "h": "6363636363636363"},
    "rock": {"K": "9.......9.7.....", "S": "....9.......9...", "h": "7.5.7.5.7.5.7.5."},
    "four": {"K": "9...9...9...9...", "C": "....8.......8...", "h": "..7...7...7...7.", "z": "4343434343434343"},
    "break": {"K": "9.....8...9.....", "S": "....9.....4.9..5", "h": "7575757575757575"},
    "drive": {"K": "9.8.9.8.9.8.9.8.", "S": "....9.......9...", "h": "8686868686868686"},
    "gallop": {"K": "9..79..79..79..7", "S": "....9.......9...", "h": "7.7.7.7.7.7.7.7."},
    "boss": {"K": "9.7.9.7.9.7.9.7.", "S": "....9.......9.7.", "t": "..........6.6...", "h": "6.6.6.6.6.6.6.6."},
    "march": {"K": "9.......9.......", "S": "..5.9.5...5.9.55", "h": "5.5.5.5.5.5.5.5."},
    "halftime": {"K": "9.........7.....", "S": "........9.......", "h": "5.5.5.5.5.5.5.5."},
}
FILL = {"S": "........6.7.8.89", "T": "........8.......", "t": "............8..."}
FILL_OWNED = set(FILL) | {"h", "o", "C"}


@dataclass
class Section:
    name: str
    chords: tuple            # one token per bar, "X|Y" for two chords in a bar
    layers: dict             # part -> gain, or (gain at start, gain at end)


@dataclass
class Style:
    name: str
    seed: int
    bpm: float
    tonic: int               # MIDI note of the key's tonic (its octave is not used)
    mode: str
    sections: list
    lead: str = "lead_square"
    lead_range: tuple = (64, 84)
    density: int = 2
    pad: str = "pad_strings"
    pad_center: int = 62
    arp: str = "pluck"
    arp_rate: int = 2        # steps per arpeggio note
    arp_low: int = 60
    arp_shape: str = "up"
    bass: str = "bass_saw"
    bass_pattern: str = "roots8"
    bass_center: int = 40
    drums: str = "pop"
    fills: bool = True
    swing: float = 0.0       # fraction of a step that off-beat eighths are late
    reverb_secs: float = 1.6
    lead_delay: bool = False
    bass_drive: float = 0.0
    counter: str = "lead_bell"
    extra: dict = field(default_factory=dict)


@dataclass
class Note:
    part: str
    voice: str
    step: int
    length: int
    midi: int
    velocity: float


def _chord_at(section, bar_in_section, onset):
    token = section.chords[bar_in_section % len(section.chords)]
    halves = token.split("|")
    return halves[0] if onset < 8 or len(halves) == 1 else halves[1]


def _layer_gain(section, part, frac):
    g = section.layers.get(part)
    if g is None:
        return None
    if isinstance(g, tuple):
        return g[0] + (g[1] - g[0]) * frac
    return g


class Composer:
    def __init__(self, style):
        self.style = style
        self.motifs = {}
        self.notes = []

    def _rng(self, *salt):
        return np.random.default_rng([self.style.seed, *[sum(map(ord, str(s))) for s in salt]])

    # ---------------- melody ----------------
    def _motif(self, name, density):
        if name not in self.motifs:
            rng = self._rng("motif", name)
            pool = RHYTHMS[density]
            r = [pool[i] for i in rng.choice(len(pool), 3, replace=False)]
            contour = lambda: [int(rng.choice(STEP_CHOICES)) for _ in range(24)]
            cad = CADENCES[int(rng.integers(len(CADENCES)))]
            self.motifs[name] = {"r": r, "c1": contour(), "c2": contour(), "cad": cad}
        return self.motifs[name]

    def _melody_bar(self, section, bar, abs_bar, rhythm, contour, pitch, span, final=False):
        st = self.style
        lo, hi = span
        out = []
        for k, (onset, length) in enumerate(rhythm):
            chord = _chord_at(section, bar, onset)
            pcs = chord_pitch_classes(st.tonic, chord)
            scale = notes_in_range(melody_scale(st.tonic, st.mode, pcs), lo, hi)
            tones = notes_in_range(pcs, lo, hi)
            idx = scale.index(nearest(scale, pitch)) + contour[k % len(contour)]
            if idx < 0 or idx >= len(scale):   # bounce off the edge of the range
                idx = -idx if idx < 0 else 2 * (len(scale) - 1) - idx
            idx = int(np.clip(idx, 0, len(scale) - 1))
            pitch = scale[idx]
            if onset % 8 == 0:
                pitch = nearest(tones, pitch)
            if final and k == len(rhythm) - 1:
                root, _ = parse_chord(chord)
                pitch = nearest(notes_in_range([(st.tonic + root) % 12], lo, hi), pitch)
            accent = 1.0 if onset % 4 == 0 else 0.82
            out.append((abs_bar * STEPS_PER_BAR + onset, length, pitch, accent))
        return out, pitch

    def _melody(self, section, first_bar, gain, part="lead", voice=None, span=None, density=None):
        span = span or self.style.lead_range
        m = self._motif(section.name + part, density or self.style.density)
        bars = len(section.chords)
        if bars >= 8:
            plan = [(m["r"][0], m["c1"]), (m["r"][1], m["c1"][5:]), (m["r"][0], m["c1"]), (m["r"][1], m["c1"][5:]),
                    (m["r"][0], m["c2"]), (m["r"][2], m["c2"][7:]), (m["r"][0], m["c1"]), (m["cad"], m["c2"])]
            plan = (plan * (bars // 8 + 1))[:bars]
        else:
            plan = [(m["r"][0], m["c1"]), (m["r"][1], m["c1"][5:]), (m["r"][0], m["c2"]), (m["cad"], m["c2"])][:bars]
        pitch = sum(span) // 2
        for b, (rhythm, contour) in enumerate(plan):
            notes, pitch = self._melody_bar(section, b, first_bar + b, rhythm, contour, pitch, span, final=(b == bars - 1))
            for step, length, midi, accent in notes:
                g = gain(b / bars)
                self.notes.append(Note(part, voice or self.style.lead, step, length, midi, accent * g))

    # ---------------- harmony and bass ----------------
    def _pad(self, section, first_bar, gain):
        st = self.style
        for b in range(len(section.chords)):
            halves = section.chords[b].split("|")
            span = STEPS_PER_BAR // len(halves)
            for h, chord in enumerate(halves):
                pcs = chord_pitch_classes(st.tonic, chord)
                for pc in pcs[:4]:
                    midi = nearest([n for n in range(st.pad_center - 7, st.pad_center + 6) if n % 12 == pc], st.pad_center)
                    self.notes.append(Note("pad", st.pad, (first_bar + b) * STEPS_PER_BAR + h * span, span, midi,
                                           0.7 * gain(b / len(section.chords))))

    def _arp(self, section, first_bar, gain):
        st = self.style
        for b in range(len(section.chords)):
            for i, onset in enumerate(range(0, STEPS_PER_BAR, st.arp_rate)):
                pcs = chord_pitch_classes(st.tonic, _chord_at(section, b, onset))
                ladder = notes_in_range(pcs, st.arp_low, st.arp_low + 19)
                if st.arp_shape == "updown":
                    ladder = ladder + ladder[-2:0:-1]
                elif st.arp_shape == "broken":
                    ladder = [ladder[j] for j in (0, 2, 1, 3, 2, 4, 3, 1) if j < len(ladder)]
                midi = ladder[i % len(ladder)]
                vel = (1.0 if onset % 4 == 0 else 0.75) * gain(b / len(section.chords))
                self.notes.append(Note("arp", st.arp, (first_bar + b) * STEPS_PER_BAR + onset, st.arp_rate, midi, 0.6 * vel))

    def _bass(self, section, first_bar, gain, next_section):
        st = self.style
        bars = len(section.chords)
        for b in range(bars):
            for onset, length, tone in BASS_PATTERNS[st.bass_pattern]:
                chord = _chord_at(section, b, onset)
                root, ivals = parse_chord(chord)
                base = nearest([n for n in range(st.bass_center - 6, st.bass_center + 6)
                                if n % 12 == (st.tonic + root) % 12], st.bass_center)
                if tone == "a":
                    nxt = _chord_at(section, b + 1, 0) if b + 1 < bars else next_section.chords[0].split("|")[0]
                    target = nearest([n for n in range(st.bass_center - 6, st.bass_center + 6)
                                      if n % 12 == (st.tonic + parse_chord(nxt)[0]) % 12], base)
                    midi = target - 1 if target > base else target + 1
                else:
                    midi = base + {"r": 0, "3": ivals[1], "5": ivals[2], "o": 12}[tone]
                vel = (1.0 if onset % 4 == 0 else 0.8) * gain(b / bars)
                self.notes.append(Note("bass", st.bass, (first_bar + b) * STEPS_PER_BAR + onset, length, midi, vel))

    # ---------------- drums ----------------
    def _drums(self, section, first_bar, gain, hats_only=False):
        st = self.style
        pattern = DRUM_PATTERNS[st.drums]
        bars = len(section.chords)
        for b in range(bars):
            fill = st.fills and not hats_only and b == bars - 1 and bars >= 4
            lanes = dict(pattern)
            if fill:
                lanes = {k: (v[:8] + "." * 8 if k in FILL_OWNED else v) for k, v in pattern.items()}
                for k, v in FILL.items():
                    lanes[k] = lanes.get(k, "." * 16)[:8] + v[8:]
            if b == 0 and not hats_only and "X" not in lanes:
                lanes["X"] = "8" + "." * 15
            for inst, lane in lanes.items():
                if hats_only and inst not in "hoz":
                    continue
                for onset, ch in enumerate(lane):
                    if ch.isdigit():
                        self.notes.append(Note("drums", inst, (first_bar + b) * STEPS_PER_BAR + onset, 1, 0,
                                               int(ch) / 9.0 * gain(b / bars)))

    def compose(self):
        st = self.style
        bar = 0
        for i, sec in enumerate(st.sections):
            nxt = st.sections[(i + 1) % len(st.sections)]
            for part, fn in (("lead", lambda s, f, g: self._melody(s, f, g)),
                             ("counter", lambda s, f, g: self._melody(
                                 s, f, g, "counter", st.counter, (st.lead_range[0] + 7, st.lead_range[1] + 7), 1)),
                             ("pad", self._pad), ("arp", self._arp),
                             ("bass", lambda s, f, g: self._bass(s, f, g, nxt)),
                             ("drums", self._drums),
                             ("hats", lambda s, f, g: self._drums(s, f, g, hats_only=True))):
                if part in sec.layers:
                    fn(sec, bar, lambda frac, p=part, s=sec: _layer_gain(s, p, frac))
            bar += len(sec.chords)
        return self.notes, bar * STEPS_PER_BAR
