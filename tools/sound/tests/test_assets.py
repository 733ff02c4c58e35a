"""The committed sound files: the names the game asks for, and sound ones.

Decodes with libmpg123, as the game's SDL_mixer does.
"""
import os
import sys
import unittest

import numpy as np

sys.path.insert(0, os.path.join(os.path.dirname(__file__), ".."))

from soundgen import loudness  # noqa: E402
from soundgen.dsp import SR, db_to_gain  # noqa: E402
from soundgen.measure import seam, silent_ms  # noqa: E402
from soundgen.mpg123 import decode  # noqa: E402
from soundgen.render import loop_samples  # noqa: E402
from soundgen.tunes import TUNES  # noqa: E402

SOUND = os.path.join(os.path.dirname(__file__), "..", "..", "..", "assets", "sound")

# every name the game plays, by channel folder
EXPECTED = {
    "Music": {"Intro", "Menu", "Shop", "GameFinal", "GameOver", "Made", "Interlude",
              *(f"Game{i:02d}" for i in range(1, 13))},
    "Effect": {"Click", "Error", "Intro", "Shot", "Zap", "Exit", "CollectCube", "CollectPyramid", "CollectSphere",
               "CollectStar", "CollectCopperCoin", "CollectSilverCoin", "CollectGoldCoin", "CollectSurprise"},
    "Voice": {"ZarnikPresents", "Vorlaks", "Skarrow", "Level", *(str(i) for i in range(1, 11)), "LevelCompleted",
              "GetReady", "Bonus", "LowEnergy", "OutOfTime", "Energy", "Time", "GameOver", "Congratulations",
              "Goodbye"},
}
_decoded = {}


def load(folder, name):
    key = (folder, name)
    if key not in _decoded:
        _decoded[key] = decode(os.path.join(SOUND, folder, name + ".mp3"))
    return _decoded[key]


class SoundFilesTest(unittest.TestCase):
    def test_each_folder_holds_exactly_the_sounds_the_game_plays(self):
        for folder, names in EXPECTED.items():
            present = {f[:-4] for f in os.listdir(os.path.join(SOUND, folder))}
            self.assertEqual(present, names, folder)
            self.assertTrue(all(f.endswith(".mp3") for f in os.listdir(os.path.join(SOUND, folder))), folder)

    def test_format_peaks_and_loudness(self):
        for folder, names in EXPECTED.items():
            for name in sorted(names):
                with self.subTest(f"{folder}/{name}"):
                    data, rate = load(folder, name)
                    self.assertEqual(rate, SR)
                    self.assertEqual(data.shape[0], 2 if folder == "Music" else 1)
                    self.assertLess(np.max(np.abs(data)), db_to_gain(-1.0))
                    if folder == "Music":
                        self.assertAlmostEqual(loudness.integrated(data, periodic=True), -16.0, delta=1.0)
                    elif name != "Click":    # 30 ms: too short to reach the level under the peak limit
                        self.assertAlmostEqual(loudness.max_momentary(data), -15.0, delta=1.5)

    def test_one_shots_start_at_once(self):
        for folder in ("Effect", "Voice"):
            for name in sorted(EXPECTED[folder]):
                with self.subTest(f"{folder}/{name}"):
                    lead, trail = silent_ms(load(folder, name)[0])
                    self.assertLess(lead, 10.0)
                    self.assertLess(trail, 50.0)

    def test_tunes_loop_without_gap_or_click(self):
        for name in sorted(EXPECTED["Music"]):
            with self.subTest(name):
                data, _ = load("Music", name)
                style = TUNES[name]
                self.assertTrue(30.0 <= data.shape[1] / SR <= 90.0)
                # the decoder gives back the loop's exact length: nothing is
                # added at the loop point
                self.assertEqual(data.shape[1], loop_samples(style))
                bar = loop_samples(style) // sum(len(s.chords) for s in style.sections)
                at_seam, at_bars = seam(data, bar)
                self.assertLessEqual(at_seam, 1.1 * at_bars)

    def test_coins_are_brighter_the_more_they_are_worth(self):
        def centroid(name):
            x = load("Effect", name)[0][0]
            power = np.abs(np.fft.rfft(x)) ** 2
            return np.sum(power * np.fft.rfftfreq(x.size, 1.0 / SR)) / np.sum(power)
        copper, silver, gold = (centroid(f"Collect{c}Coin") for c in ("Copper", "Silver", "Gold"))
        self.assertLess(copper * 1.2, silver)
        self.assertLess(silver * 1.2, gold)

    def test_all_sound_files_fit_in_twenty_megabytes(self):
        total = sum(os.path.getsize(os.path.join(SOUND, folder, f))
                    for folder in EXPECTED for f in os.listdir(os.path.join(SOUND, folder)))
        self.assertLess(total, 20_000_000)


if __name__ == "__main__":
    unittest.main()
