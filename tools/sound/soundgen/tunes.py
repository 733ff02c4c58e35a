"""The nineteen tunes of the game, each described by its style.

The twelve game tunes climb in tempo and tension: Game01 is bright and
relaxed (it also greets the bonus sections), Game12 is fast, dark and
driving. Game10 doubles as the out-of-time alarm, so it is urgent.
"""
from .composer import Section, Style

KEYS = {"C": 0, "C#": 1, "D": 2, "Eb": 3, "E": 4, "F": 5, "F#": 6, "G": 7, "Ab": 8, "A": 9, "Bb": 10, "B": 11}
FULL = {"lead": 1.0, "pad": 1.0, "arp": 1.0, "bass": 1.0, "drums": 1.0}


def layers(*drop, **add):
    """The full band without the parts in `drop`, plus parts given in `add`."""
    out = {k: v for k, v in FULL.items() if k not in drop}
    out.update(add)
    return out


def tune(name, seed, bpm, key, mode, form, **kw):
    return Style(name=name, seed=seed, bpm=bpm, tonic=60 + KEYS[key], mode=mode,
                 sections=[Section(*s) for s in form], **kw)


def _game_tunes():
    yield tune("Game01", 101, 96, "F", "major", [
        ("A", ("I", "vi", "IV", "V", "I", "vi", "ii", "V"), layers()),
        ("B", ("IV", "V", "iii", "vi", "ii", "IV", "Vsus4", "V"), layers(counter=0.8)),
        ("A", ("I", "vi", "IV", "V", "I", "vi", "ii", "V"), layers("arp", hats=0.6)),
    ], lead="lead_pulse", pad="pad_warm", arp="pluck_bell", arp_rate=2, bass="bass_round",
        bass_pattern="octave", drums="pop", density=2, reverb_secs=1.4)
    yield tune("Game02", 102, 100, "G", "mixolydian", [
        ("A", ("I", "bVII", "IV", "I", "I", "bVII", "IV", "V"), layers()),
        ("B", ("IV", "IV", "I", "I", "ii", "IV", "bVII", "V"), layers(counter=0.7)),
        ("A", ("I", "bVII", "IV", "I", "I", "bVII", "IV", "V"), layers("pad")),
    ], lead="lead_flute", arp="pluck", arp_rate=2, arp_shape="updown", bass="bass_round",
        bass_pattern="walk", drums="rock", density=2, reverb_secs=1.5)
    yield tune("Game03", 103, 104, "D", "dorian", [
        ("A", ("i7", "IV", "i7", "IV", "i7", "IV", "bVII", "v"), layers("arp")),
        ("B", ("bIII", "IV", "v", "i", "bIII", "IV", "bVII", "bVII"), layers(counter=0.7)),
        ("A", ("i7", "IV", "i7", "IV", "i7", "IV", "bVII", "v"), layers("arp")),
    ], lead="lead_square", pad="pad_organ", arp="pluck", bass="bass_square", bass_pattern="sync",
        drums="funk", density=2, swing=0.18, reverb_secs=1.3)
    yield tune("Game04", 104, 108, "A", "minor", [
        ("A", ("i", "bVI", "bIII", "bVII", "i", "bVI", "bIII", "bVII"), layers()),
        ("B", ("iv", "v", "bVI", "bVII", "iv", "bVI", "V", "V"), layers(counter=0.8)),
        ("A", ("i", "bVI", "bIII", "bVII", "i", "bVI", "bIII", "bVII"), layers()),
    ], lead="lead_saw", arp="pluck", arp_rate=1, bass="bass_saw", bass_pattern="roots8",
        drums="rock", density=2, lead_delay=True)
    yield tune("Game05", 105, 112, "E", "minor", [
        ("A", ("i", "iv", "bVII", "bIII", "bVI", "bVII", "i", "i"), layers()),
        ("B", ("bVI", "bIII", "bVII", "iv", "bVI", "bVII", "V", "V"), layers("lead", counter=1.0)),
        ("A", ("i", "iv", "bVII", "bIII", "bVI", "bVII", "i", "i"), layers()),
    ], lead="lead_bell", counter="lead_flute", arp="pluck_bell", arp_rate=1, arp_shape="updown",
        bass="bass_saw", bass_pattern="octave", drums="four", density=2)
    yield tune("Game06", 106, 116, "Bb", "major", [
        ("A", ("I", "V", "vi", "IV", "I", "V", "vi", "IV"), layers()),
        ("B", ("vi", "IV", "I", "V", "vi", "IV", "ii", "V"), layers(counter=0.8)),
        ("A", ("I", "V", "vi", "IV", "I", "V", "vi", "IV"), layers()),
    ], lead="lead_saw", arp="pluck", arp_rate=2, bass="bass_saw", bass_pattern="sync",
        drums="pop", density=3, lead_delay=True)
    yield tune("Game07", 107, 120, "C", "harmonic", [
        ("A", ("i", "bVII", "bVI", "V", "i", "bVII", "bVI", "V"), layers("lead")),
        ("A", ("i", "bVII", "bVI", "V", "i", "bVII", "bVI", "V"), layers()),
        ("B", ("iv", "i", "bVI", "bIII", "iv", "bVII", "V", "V"), layers(counter=0.8)),
        ("A", ("i", "bVII", "bVI", "V", "i", "bVII", "bVI", "V"), layers()),
    ], lead="lead_square", arp="pluck", arp_rate=1, bass="bass_saw", bass_pattern="octave",
        drums="four", density=2, lead_delay=True)
    yield tune("Game08", 108, 126, "F#", "minor", [
        ("A", ("i", "bIII", "bVII", "iv", "i", "bIII", "bVII", "iv"), layers()),
        ("B", ("bVI", "bVII", "i", "i", "bVI", "bVII", "V", "V"), layers(counter=0.8)),
        ("A", ("i", "bIII", "bVII", "iv", "i", "bIII", "bVII", "iv"), layers()),
        ("C", ("bVI", "bVI", "bVII", "bVII", "iv", "iv", "V", "V"), layers("lead", "drums", hats=1.0)),
    ], lead="lead_pulse", arp="pluck_bell", arp_rate=2, arp_shape="broken", bass="bass_square",
        bass_pattern="pulse16", drums="break", density=3)
    yield tune("Game09", 109, 132, "B", "phrygian", [
        ("A", ("i", "bII", "i", "bVII", "i", "bII", "i", "bVII"), layers()),
        ("B", ("bVI", "bVII", "i", "i", "bVI", "bII", "bVII", "V"), layers(counter=0.8)),
        ("A", ("i", "bII", "i", "bVII", "i", "bII", "i", "bVII"), layers()),
        ("C", ("iv", "iv", "bVI", "bVI", "bII", "bII", "V", "V"), layers("lead", hats=1.0)),
    ], lead="lead_saw", arp="pluck", arp_rate=1, bass="bass_saw", bass_pattern="drive",
        drums="gallop", density=3, bass_drive=1.2)
    yield tune("Game10", 110, 140, "D", "harmonic", [
        ("A", ("i", "i", "bVI", "V", "i", "i", "bVI", "V"), layers(counter=0.6)),
        ("B", ("iv", "iv", "i", "i", "bVI", "bII", "V", "V"), layers()),
        ("A", ("i", "i", "bVI", "V", "i", "i", "bVI", "V"), layers(counter=0.6)),
        ("C", ("bVI", "V", "bVI", "V", "iv", "V", "iv", "V"), layers("lead", counter=1.0)),
    ], lead="lead_square", lead_range=(69, 88), counter="lead_bell", arp="pluck", arp_rate=1,
        bass="bass_saw", bass_pattern="pulse16", drums="drive", density=3, lead_delay=True)
    yield tune("Game11", 111, 146, "G", "minor", [
        ("A", ("i", "bVI", "bVII", "i", "i", "bVI", "bVII", "i"), layers()),
        ("B", ("iv", "V", "i", "bVI", "iv", "bVII", "V", "V"), layers(counter=0.7)),
        ("A", ("i", "bVI", "bVII", "i", "i", "bVI", "bVII", "i"), layers()),
        ("C", ("bVI", "bVI", "iv", "iv", "bII", "bII", "V", "V"), layers("lead", counter=1.0)),
    ], lead="lead_saw", arp="pluck", arp_rate=1, arp_shape="updown", bass="bass_saw",
        bass_pattern="drive", drums="drive", density=3, lead_delay=True, bass_drive=1.5)
    yield tune("Game12", 112, 152, "E", "phrygian", [
        ("A", ("i", "bII", "bVII", "i", "bVI", "bII", "V", "V"), layers()),
        ("B", ("iv", "bVI", "V", "i", "iv", "bII", "V", "V"), layers(counter=0.8)),
        ("A", ("i", "bII", "bVII", "i", "bVI", "bII", "V", "V"), layers()),
        ("C", ("i", "bII", "i", "bII", "bVI", "bVI", "V", "V"), layers("lead", counter=1.0)),
    ], lead="lead_saw", arp="pluck", arp_rate=1, arp_shape="broken", bass="bass_saw",
        bass_pattern="gallop", drums="gallop", density=3, bass_drive=2.0, lead_delay=True)


def _other_tunes():
    yield tune("Intro", 201, 88, "A", "minor", [
        ("Rise", ("i", "bVI", "bIII", "bVII"),
         {"pad": (0.25, 1.0), "riser": (0.0, 1.0), "arp": (0.0, 0.8), "bass": (0.0, 0.8)}),
        ("Theme", ("i", "bVI", "bIII", "bVII", "iv", "bVI", "V", "V"), layers(counter=0.7)),
        ("Fall", ("i", "bVI", "bIII", "bVII"), {"pad": (1.0, 0.3), "arp": (0.8, 0.1), "bass": (0.8, 0.0)}),
    ], lead="lead_brass", arp="pluck_bell", arp_rate=2, bass="bass_saw", bass_pattern="roots8",
        drums="rock", density=2, reverb_secs=2.2, fills=True)
    yield tune("Menu", 202, 110, "B", "minor", [
        ("A", ("i", "bVII", "bVI", "bVII", "i", "bVII", "bVI", "V"), layers()),
        ("B", ("bIII", "bVII", "iv", "bVI", "bIII", "bVII", "V", "V"), layers(counter=0.8)),
        ("A", ("i", "bVII", "bVI", "bVII", "i", "bVII", "bVI", "V"), layers()),
    ], lead="lead_brass", arp="pluck", arp_rate=2, bass="bass_saw", bass_pattern="roots8",
        drums="pop", density=2, reverb_secs=1.8, lead_delay=True)
    yield tune("Shop", 203, 120, "C", "major", [
        ("A", ("I", "vi", "ii", "V", "I", "vi", "ii", "V"), layers("arp")),
        ("B", ("IV", "iv", "I", "vi", "ii", "V", "I", "V"), layers("arp", counter=0.7)),
        ("A", ("I", "vi", "ii", "V", "I", "vi", "ii", "V"), layers("arp")),
    ], lead="lead_bell", counter="lead_flute", pad="pad_organ", bass="bass_round", bass_pattern="walk",
        drums="pop", density=2, swing=0.3, reverb_secs=1.2)
    yield tune("GameFinal", 204, 138, "C#", "phrygian", [
        ("A", ("i", "bII", "i", "bII", "i", "bII", "bVII", "i"), layers()),
        ("B", ("bVI", "bVII", "i", "i", "bVI", "bII", "V", "V"), layers(counter=0.8)),
        ("A", ("i", "bII", "i", "bII", "i", "bII", "bVII", "i"), layers()),
    ], lead="lead_saw", lead_range=(55, 76), pad="pad_organ", arp="pluck", arp_rate=1,
        bass="bass_saw", bass_pattern="pulse16", drums="boss", density=2, bass_drive=2.5, reverb_secs=1.8)
    yield tune("GameOver", 205, 72, "D", "minor", [
        ("A", ("i", "bVI", "bIII", "bVII", "iv", "i", "V", "i"), {"lead": 1.0, "pad": 1.0, "arp": 0.6, "bass": 1.0}),
        ("B", ("bVI", "bVII", "iv", "V"), {"pad": 1.0, "arp": 0.7, "bass": 1.0, "counter": 0.9}),
    ], lead="lead_flute", counter="lead_bell", arp="pluck_bell", arp_rate=4, bass="bass_round",
        bass_pattern="long", density=1, reverb_secs=2.6)
    yield tune("Made", 206, 120, "D", "major", [
        ("A", ("I", "IV", "V", "I", "vi", "IV", "Vsus4", "V"), layers(counter=0.8)),
        ("B", ("IV", "I", "V", "vi", "IV", "I", "V", "V"), layers(counter=0.8)),
    ], lead="lead_brass", counter="lead_bell", arp="pluck", arp_rate=1, bass="bass_saw",
        bass_pattern="octave", drums="march", density=2, reverb_secs=2.0)
    yield tune("Interlude", 207, 80, "Eb", "lydian", [
        ("A", ("IM7", "II", "IM7", "II", "vi7", "IVM7", "ii7", "Vsus4"), {"lead": 0.9, "pad": 1.0, "arp": 0.7, "bass": 0.9, "hats": 0.5}),
        ("B", ("IVM7", "iii7", "ii7", "Vsus4"), {"pad": 1.0, "arp": 0.8, "bass": 0.9, "counter": 0.8, "hats": 0.5}),
    ], lead="lead_flute", counter="pluck_bell", pad="pad_warm", arp="pluck_bell", arp_rate=2, arp_shape="updown",
        bass="bass_round", bass_pattern="long", drums="soft", density=1, reverb_secs=2.4)


TUNES = {t.name: t for t in (*_game_tunes(), *_other_tunes())}
