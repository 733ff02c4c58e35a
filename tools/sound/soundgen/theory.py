"""Scales and chord symbols for the arranger.

Chords are written as roman numerals relative to the major scale of the key
("i", "bVI", "V7", "iisus4"): uppercase major, lowercase minor, "o"
diminished, "+" augmented; the tune's mode decides the melody's scale.
"""
import re

MODES = {
    "major": (0, 2, 4, 5, 7, 9, 11),
    "lydian": (0, 2, 4, 6, 7, 9, 11),
    "mixolydian": (0, 2, 4, 5, 7, 9, 10),
    "dorian": (0, 2, 3, 5, 7, 9, 10),
    "minor": (0, 2, 3, 5, 7, 8, 10),
    "phrygian": (0, 1, 3, 5, 7, 8, 10),
    "harmonic": (0, 2, 3, 5, 7, 8, 11),
}

_DEGREES = {"I": 0, "II": 2, "III": 4, "IV": 5, "V": 7, "VI": 9, "VII": 11}
_CHORD_RE = re.compile(r"^(b|#)?(VII|VI|IV|V|III|II|I|vii|vi|iv|v|iii|ii|i)(o|\+)?(sus4|sus2)?(M7|7|9)?$")


def parse_chord(token):
    """'bVI' -> (8, (0, 4, 7)): root offset from the tonic and intervals."""
    m = _CHORD_RE.match(token)
    if not m:
        raise ValueError(f"cannot read chord {token!r}")
    accidental, numeral, quality, sus, ext = m.groups()
    root = _DEGREES[numeral.upper()] + {"b": -1, "#": 1, None: 0}[accidental]
    if quality == "o":
        ivals = [0, 3, 6]
    elif quality == "+":
        ivals = [0, 4, 8]
    elif numeral.isupper():
        ivals = [0, 4, 7]
    else:
        ivals = [0, 3, 7]
    if sus == "sus4":
        ivals[1] = 5
    elif sus == "sus2":
        ivals[1] = 2
    if ext == "7":
        ivals.append(10)
    elif ext == "M7":
        ivals.append(11)
    elif ext == "9":
        ivals.append(14)
    return root % 12, tuple(ivals)


def chord_pitch_classes(tonic, token):
    root, ivals = parse_chord(token)
    return sorted({(tonic + root + i) % 12 for i in ivals})


def melody_scale(tonic, mode, chord_pcs):
    """The mode's pitch classes, bent to agree with the chord now sounding.

    A scale note a semitone away from a chord tone is replaced by that chord
    tone (a major V in a minor key lifts the seventh), so passing notes never
    rub against the harmony.
    """
    pcs = {(tonic + s) % 12 for s in MODES[mode]}
    for c in chord_pcs:
        if c not in pcs:
            pcs -= {(c - 1) % 12, (c + 1) % 12}
            pcs.add(c)
    return sorted(pcs)


def notes_in_range(pcs, low, high):
    return [n for n in range(low, high + 1) if n % 12 in pcs]


def nearest(candidates, target):
    return min(candidates, key=lambda n: (abs(n - target), n))
