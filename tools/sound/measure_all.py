#!/usr/bin/python3
"""Measure every sound file and write the table into docs/SOUND.md.

Usage: measure_all.py [--print]   (default: update the measurements section)
"""
import argparse
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

from soundgen.doc_section import replace_section  # noqa: E402
from soundgen.measure import measure  # noqa: E402
from soundgen.render import loop_samples  # noqa: E402
from soundgen.tunes import TUNES  # noqa: E402


def bar_samples(name):
    style = TUNES[name]
    return loop_samples(style) // sum(len(s.chords) for s in style.sections)

ROOT = os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", ".."))
SOUND = os.path.join(ROOT, "assets", "sound")
DOC = os.path.join(ROOT, "docs", "SOUND.md")
BEGIN, END = "<!-- measurements: made by tools/sound/measure_all.py -->", "<!-- end of measurements -->"


def table(folder, music):
    names = sorted(f for f in os.listdir(os.path.join(SOUND, folder)) if f.endswith(".mp3"))
    rows = [measure(os.path.join(SOUND, folder, f), bar_samples(f[:-4]) if music else None) for f in names]
    head = "| File | Length s | kB | Peak dBFS | RMS dBFS | LUFS | Silence start/end ms |"
    line = "|---|---:|---:|---:|---:|---:|---:|"
    if music:
        head += " Roughness at loop point (largest at other bar lines) | Extra ms without gapless |"
        line += "---:|---:|"
    out = [f"### {folder} ({len(rows)} files, {sum(r['bytes'] for r in rows) / 1e6:.2f} MB)", "", head, line]
    for r in rows:
        cells = [r["file"], f"{r['seconds']:.2f}", f"{r['bytes'] / 1000:.0f}", f"{r['peak_db']:.2f}",
                 f"{r['rms_db']:.2f}", f"{r['lufs']:.1f}", f"{r['lead_ms']:.0f} / {r['trail_ms']:.0f}"]
        if music:
            cells += [f"{r['seam_rough']:.4f} ({r['bars_rough']:.4f})", f"{r['plain_extra_ms']:.1f}"]
        out.append("| " + " | ".join(cells) + " |")
    return "\n".join(out) + "\n", rows


def main(argv):
    ap = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    ap.add_argument("--print", action="store_true", help="print the tables instead of updating the doc")
    args = ap.parse_args(argv)
    parts, total = [], 0
    for folder, music in (("Music", True), ("Effect", False), ("Voice", False)):
        text, rows = table(folder, music)
        parts.append(text)
        total += sum(r["bytes"] for r in rows)
    body = "\n".join(parts) + f"\nAll sound files together: {total / 1e6:.2f} MB.\n"
    if args.print:
        print(body)
        return 0
    replace_section(DOC, BEGIN, END, body)
    print(f"updated {os.path.relpath(DOC, ROOT)}")
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
