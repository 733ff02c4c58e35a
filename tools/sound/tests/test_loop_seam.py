"""A tune must join itself: its end flows into its start with no seam."""
import os
import sys
import unittest

import numpy as np

sys.path.insert(0, os.path.join(os.path.dirname(__file__), ".."))

from soundgen.composer import Section, Style  # noqa: E402
from soundgen.render import loop_samples, master, mix  # noqa: E402


def tiny_style(**kw):
    """Two bars whose pad, echoes and reverb all ring past the loop's end."""
    full = {"lead": 1.0, "pad": 1.0, "arp": 1.0, "bass": 1.0, "drums": 1.0}
    return Style("Tiny", 5, 150, 57, "minor", [Section("A", ("i", "bVI|V"), full)],
                 pad="pad_warm", reverb_secs=2.5, lead_delay=True, bass_drive=1.5, **kw)


class LoopSeamTest(unittest.TestCase):
    def test_one_loop_equals_a_period_of_a_longer_performance(self):
        style = tiny_style()
        once, twice = mix(style, 1), mix(style, 2)
        n = loop_samples(style)
        self.assertEqual(once.shape, (2, n))
        # tails that ring past the end are folded into the start, so both
        # halves of two plays equal one play sample for sample
        np.testing.assert_allclose(twice[:, n:], once, atol=1e-9)
        np.testing.assert_allclose(twice[:, :n], once, atol=1e-9)

    def test_the_start_carries_the_tails_of_the_end(self):
        once = mix(tiny_style(), 1)
        head = once[:, :200]
        # the pad and reverb of the last bar are still sounding at sample 0
        self.assertGreater(np.max(np.abs(head)), 1e-3)

    def test_mastering_keeps_the_seam(self):
        mastered = master(mix(tiny_style(), 1))
        seam = np.max(np.abs(mastered[:, 0] - mastered[:, -1]))
        steps = np.abs(np.diff(mastered, axis=1))
        self.assertLessEqual(seam, np.percentile(steps, 99.9))

    def test_rendering_is_reproducible(self):
        np.testing.assert_array_equal(mix(tiny_style(), 1), mix(tiny_style(), 1))


if __name__ == "__main__":
    unittest.main()
