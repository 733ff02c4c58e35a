"""Writes build-art/contact_sheet.png: every picture of the game with its name, for review.

Small sprites are enlarged (pixels kept sharp) and shown at 1:1 too; big pictures are reduced.
Usage: contact_sheet.py [output.png] [name-prefix ...]
"""
import os
import sys

from PIL import Image, ImageDraw

import common
from catalogue import pictures

SHEET_WIDTH = 1800
GAP = 12
LABEL_H = 14


def scale_for(w, h):
    if max(w, h) <= 32:
        return 3
    if max(w, h) <= 64:
        return 2
    if w > 600:
        return 0.5
    return 1


def tile(name, checker):
    img = Image.open(os.path.join(common.PICTURES, name + ".png"))
    w, h = img.size
    s = scale_for(w, h)
    size = (max(1, int(w * s)), max(1, int(h * s)))
    resample = Image.NEAREST if s >= 1 else Image.BOX
    rgba = img.convert("RGBA")
    shown = rgba.resize(size, resample)
    extra = w + GAP if s > 1 else 0
    label = "%s %dx%d" % (name, w, h)
    label_font = common.font("BodyBold", 11)
    width = max(size[0] + extra, int(label_font.getlength(label)) + 2)
    out = Image.new("RGB", (width, size[1] + LABEL_H), (24, 24, 24))
    if img.mode == "RGBA":                    # show transparency on a checkerboard
        out.paste(checker.crop((0, 0) + size), (0, 0))
    out.paste(shown, (0, 0), shown)
    if extra:
        out.paste(rgba, (size[0] + GAP, 0), rgba)
    ImageDraw.Draw(out).text((1, size[1] + 1), label, font=label_font, fill=(230, 230, 230))
    return out


def checkerboard(w, h, cell=8):
    img = Image.new("RGB", (w, h), (90, 90, 90))
    d = ImageDraw.Draw(img)
    for y in range(0, h, cell):
        for x in range((y // cell) % 2 * cell, w, cell * 2):
            d.rectangle([x, y, x + cell - 1, y + cell - 1], fill=(140, 140, 140))
    return img


def main():
    out_path = sys.argv[1] if len(sys.argv) > 1 else os.path.join(common.ROOT, "build-art", "contact_sheet.png")
    prefixes = sys.argv[2:]
    names = [n for n in pictures() if not prefixes or any(n.startswith(p) for p in prefixes)]
    checker = checkerboard(1024, 1024)
    tiles = [tile(n, checker) for n in names]
    x = y = GAP
    row_h = 0
    places = []
    for t in tiles:
        if x + t.width > SHEET_WIDTH - GAP and x > GAP:
            x, y = GAP, y + row_h + GAP
            row_h = 0
        places.append((x, y))
        x += t.width + GAP
        row_h = max(row_h, t.height)
    sheet = Image.new("RGB", (SHEET_WIDTH, y + row_h + GAP), (48, 48, 56))
    for t, p in zip(tiles, places):
        sheet.paste(t, p)
    os.makedirs(os.path.dirname(out_path), exist_ok=True)
    sheet.save(out_path, optimize=True)
    print(out_path)


if __name__ == "__main__":
    main()
