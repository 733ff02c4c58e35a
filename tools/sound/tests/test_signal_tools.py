"""Loudness, limiting and chord reading: the measures every sound relies on."""
import os
import sys
import unittest

import numpy as np

sys.path.insert(0, os.path.join(os.path.dirname(__file__), ".."))

from soundgen import loudness  # noqa: E402
from soundgen.dsp import SR, db_to_gain  # noqa: E402
from soundgen.limiter import limit, sliding_min  # noqa: E402
from soundgen.oneshot import finish, trim  # noqa: E402
from soundgen.theory import melody_scale, parse_chord  # noqa: E402


def sine(freq, secs, amp=1.0):
    return amp * np.sin(2 * np.pi * freq * np.arange(int(secs * SR)) / SR)


class LoudnessTest(unittest.TestCase):
    def test_reference_tone(self):
        # a full-scale 997 Hz tone in one channel reads -3.01 LUFS
        tone = sine(997, 3)
        self.assertAlmostEqual(loudness.integrated(np.vstack([tone, 0 * tone])), -3.01, delta=0.05)
        self.assertAlmostEqual(loudness.integrated(tone * db_to_gain(-20)), -23.01, delta=0.05)

    def test_silence_around_a_sound_does_not_lower_its_loudness(self):
        tone = sine(440, 2, 0.3)
        padded = np.concatenate([np.zeros(SR * 3), tone, np.zeros(SR * 3)])
        # without the gate the six silent seconds would pull it down by 6 LU
        self.assertAlmostEqual(loudness.integrated(padded), loudness.integrated(tone), delta=1.0)

    def test_low_rumble_counts_less_than_presence(self):
        self.assertLess(loudness.integrated(sine(40, 2, 0.5)), loudness.integrated(sine(2000, 2, 0.5)) - 3)

    def test_a_short_sound_is_measured_by_its_loudest_moment(self):
        blip = sine(1000, 0.1, 0.5)
        self.assertGreater(loudness.max_momentary(blip), -30)
        self.assertAlmostEqual(loudness.max_momentary(np.concatenate([blip, np.zeros(SR)])),
                               loudness.max_momentary(blip), delta=0.2)


class LimiterTest(unittest.TestCase):
    def test_sliding_min_matches_brute_force(self):
        values = np.random.default_rng(3).random(500)
        for half in (1, 4, 17):
            brute = [values[max(0, i - half):i + half + 1].min() for i in range(values.size)]
            np.testing.assert_array_equal(sliding_min(values, half), brute)

    def test_peaks_stay_under_the_ceiling_including_across_the_seam(self):
        rng = np.random.default_rng(4)
        loop = rng.normal(size=(2, 40000)) * 0.4
        loop[:, 0] = loop[:, -1] = 1.5       # peaks right at the seam
        for periodic in (False, True):
            out = limit(loop, 0.5, periodic=periodic)
            self.assertLessEqual(np.max(np.abs(out)), 0.5 + 1e-9)
        quiet = loop * 0.1
        np.testing.assert_allclose(limit(quiet, 0.5), quiet)   # nothing to do: untouched

    def test_one_shot_is_levelled_trimmed_and_under_the_ceiling(self):
        sound = np.concatenate([np.zeros(SR // 2), sine(800, 0.3, 0.05), np.zeros(SR // 2)])
        out = finish(sound)
        self.assertAlmostEqual(loudness.max_momentary(out), -15.0, delta=0.5)
        self.assertLess(np.max(np.abs(out)), db_to_gain(-2.0) + 1e-9)
        self.assertLess(out.size, int(0.35 * SR))      # the second of silence is gone
        with self.assertRaises(ValueError):
            trim(np.zeros(100))


class ChordTest(unittest.TestCase):
    def test_chord_symbols(self):
        table = {"I": (0, (0, 4, 7)), "i": (0, (0, 3, 7)), "bVI": (8, (0, 4, 7)), "V7": (7, (0, 4, 7, 10)),
                 "iio": (2, (0, 3, 6)), "Vsus4": (7, (0, 5, 7)), "IM7": (0, (0, 4, 7, 11)), "#iv": (6, (0, 3, 7))}
        for token, expected in table.items():
            self.assertEqual(parse_chord(token), expected, token)
        for bad in ("", "H", "Ib", "v11"):
            with self.assertRaises(ValueError):
                parse_chord(bad)

    def test_melody_follows_a_major_dominant_in_a_minor_key(self):
        a_minor_over_e_major = melody_scale(9, "minor", [4, 8, 11])   # A minor, chord E major
        self.assertIn(8, a_minor_over_e_major)       # G sharp, the chord's third
        self.assertNotIn(7, a_minor_over_e_major)    # G natural would clash
        self.assertEqual(len(melody_scale(0, "major", [0, 4, 7])), 7)


if __name__ == "__main__":
    unittest.main()
