"""Checks the committed art against what the game loads: names, sizes, transparency, the logo's
relations between frames, the total size, and the characters every font must cover.

Exit status 0 when every check passes. Usage: check_pictures.py
"""
import os
import sys

import numpy as np
from PIL import Image

import common
from catalogue import pictures

MAX_TOTAL_BYTES = 8 * 1024 * 1024
FONT_FILES = ("Title", "Body", "BodyBold", "Command", "Heavy", "HeavyItalic")
FONT_CHARS = "äöüßèéàòùìÄÖÜ€£¥›‹’$&!?0123456789"
SPRITE_PREFIXES = ("Player", "Vorlak", "Cube", "Pyramid", "Sphere", "Star", "CopperCoin", "SilverCoin",
                   "GoldCoin", "Exit", "Key", "FieldKey", "Surprise", "Treasure", "ZapFlash", "RedCross",
                   "Clock", "Lebkuchenherz")


def load(name):
    return Image.open(os.path.join(common.PICTURES, name + ".png"))


def check_catalogue():
    problems = []
    for name, (w, h, alpha) in pictures().items():
        path = os.path.join(common.PICTURES, name + ".png")
        if not os.path.exists(path):
            problems.append("%s: missing" % name)
            continue
        img = load(name)
        if img.size != (w, h):
            problems.append("%s: %dx%d, expected %dx%d" % ((name,) + img.size + (w, h)))
        has_alpha = img.mode in ("RGBA", "LA", "PA") or "transparency" in img.info
        if alpha and img.mode != "RGBA":
            problems.append("%s: needs transparency (RGBA), is %s" % (name, img.mode))
        if not alpha and has_alpha:
            problems.append("%s: must be opaque, has an alpha channel" % name)
    return problems


def check_no_strays():
    known = {n + ".png" for n in pictures()}
    return ["%s: not a picture of the game" % f for f in sorted(os.listdir(common.PICTURES))
            if f.endswith(".png") and f not in known]


def check_sprites_on_black():
    """Sprites are drawn without transparency on the black field: their corners must be black."""
    problems = []
    for name in pictures():
        if not name.startswith(SPRITE_PREFIXES):
            continue
        a = np.asarray(load(name).convert("RGB"), np.int32)
        corners = [a[0, 0], a[0, -1], a[-1, 0], a[-1, -1]]
        if name.startswith("Exit") or name in ("RedCross",):
            corners = corners[:1]
        if any(c.sum() > 30 for c in corners):
            problems.append("%s: a corner is not black" % name)
        if a.max() < 128:
            problems.append("%s: too dark to see" % name)
    return problems


def check_logo():
    problems = []
    f24 = np.asarray(load("LogoAnim24").convert("RGB"), np.int32)
    f25 = np.asarray(load("LogoAnim25").convert("RGB"), np.int32)
    f26 = np.asarray(load("LogoAnim26").convert("RGB"), np.int32)
    if not np.array_equal(f26, f24[384:768]):
        problems.append("LogoAnim26 is not the lower half of LogoAnim24")
    if f25.mean() <= f24.mean() * 1.1:
        problems.append("LogoAnim25 is not clearly brighter than LogoAnim24")
    # the menu writes over the lower half: keep it dark
    lower = f24[456:720].mean()
    if lower > 12:
        problems.append("LogoAnim24: the command area is too bright (mean %.1f)" % lower)
    # growing frames continue each other: the part a frame shares with the next must stay alike
    for n in range(20):
        a = np.asarray(load("LogoAnim%d" % n).convert("RGB"), np.float32)
        b = np.asarray(load("LogoAnim%d" % (n + 1)).convert("RGB"), np.float32)[:a.shape[0], :a.shape[1]]
        if np.abs(a - b).mean() > 25:
            problems.append("LogoAnim%d and %d differ too much where they overlap" % (n, n + 1))
    return problems


def check_pointer():
    img = load("HandPointer")
    if img.mode == "RGBA" and img.getpixel((12, 1))[3] < 128:
        return ["HandPointer: the hot spot (12, 1) is not on the fingertip"]
    return []


def check_desktop_icons():
    """The desktop's icons: every size there, square, RGBA, with clear corners and a visible middle."""
    from icons import SIZES
    problems = []
    for px in SIZES:
        path = os.path.join(common.DESKTOP_ICONS, "skarrow-%d.png" % px)
        if not os.path.exists(path):
            problems.append("skarrow-%d: missing" % px)
            continue
        img = Image.open(path)
        if img.size != (px, px) or img.mode != "RGBA":
            problems.append("skarrow-%d: %dx%d %s, expected %dx%d RGBA" % ((px,) + img.size + (img.mode, px, px)))
            continue
        a = np.asarray(img)
        if a[0, 0, 3] > 0 or a[-1, -1, 3] > 0:
            problems.append("skarrow-%d: the corners are not clear" % px)
        if a[px // 2, px // 2, 3] < 255 or a[px // 2, px // 2, :3].max() < 128:
            problems.append("skarrow-%d: the middle is not an opaque, visible Vorlak" % px)
    return problems


def check_total_size():
    total = sum(os.path.getsize(os.path.join(common.PICTURES, f)) for f in os.listdir(common.PICTURES))
    print("pictures: %.2f MB" % (total / 1048576.0))
    return ["pictures take %d bytes, over %d" % (total, MAX_TOTAL_BYTES)] if total > MAX_TOTAL_BYTES else []


def check_fonts():
    try:
        from fontTools.ttLib import TTFont
    except ImportError:
        print("fonts: python3-fonttools is not installed; coverage not checked")
        return [name + ": missing" for name in FONT_FILES
                if not os.path.exists(os.path.join(common.FONTS, name + ".ttf"))]
    problems = []
    for name in FONT_FILES:
        path = os.path.join(common.FONTS, name + ".ttf")
        if not os.path.exists(path):
            problems.append(name + ": missing")
            continue
        cmap = TTFont(path, lazy=True).getBestCmap() or {}
        missing = "".join(c for c in FONT_CHARS if ord(c) not in cmap)
        if missing:
            problems.append("%s: lacks %s" % (name, missing))
    return problems


CHECKS = [check_catalogue, check_no_strays, check_sprites_on_black, check_logo, check_pointer,
          check_desktop_icons, check_total_size, check_fonts]


def main():
    passed = failed = 0
    for check in CHECKS:
        problems = check()
        for p in problems:
            print("FAIL", check.__name__, "-", p)
        if problems:
            failed += 1
        else:
            passed += 1
    print("%d passed, %d failed" % (passed, failed))
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
