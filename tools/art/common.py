"""Shared helpers of the art generators: paths, fonts, supersampling, glow, saving."""
import os
import shutil
import subprocess
import tempfile

import numpy as np
from PIL import Image, ImageDraw, ImageFilter, ImageFont

ROOT = os.path.abspath(os.path.join(os.path.dirname(__file__), "..", ".."))
PICTURES = os.path.join(ROOT, "assets", "pictures")
FONTS = os.path.join(ROOT, "assets", "fonts")
DESKTOP_ICONS = os.path.join(ROOT, "assets", "desktop", "icons")

# The game's own colours.
GREEN = (0, 255, 0)
MID_GREEN = (0, 192, 0)
DARK_GREEN = (0, 128, 0)
CYAN = (0, 192, 192)
YELLOW = (255, 224, 0)
WHITE = (255, 255, 255)
BLACK = (0, 0, 0)


def font(name, px):
    """A font of the game by file stem (Title, Body, BodyBold, Command, Heavy, HeavyItalic)."""
    return ImageFont.truetype(os.path.join(FONTS, name + ".ttf"), px)


def rgb_array(img):
    return np.asarray(img.convert("RGB"), dtype=np.float32)


def to_image(arr):
    return Image.fromarray(np.clip(arr + 0.5, 0, 255).astype(np.uint8), "RGB")


def downsample(img, factor):
    """Box-filter a supersampled picture down by an integer factor (antialiasing)."""
    w, h = img.size
    return img.resize((w // factor, h // factor), Image.BOX)


def glow(img, radius, strength=1.0):
    """Adds a blurred copy of the picture to itself: light bleeding into the black."""
    blurred = rgb_array(img.filter(ImageFilter.GaussianBlur(radius)))
    return to_image(rgb_array(img) + blurred * strength)


def screen_blend(base, top):
    """Screen blend of two RGB pictures of one size: lights add without clipping harshly."""
    a = rgb_array(base) / 255.0
    b = rgb_array(top) / 255.0
    return to_image((1.0 - (1.0 - a) * (1.0 - b)) * 255.0)


def radial(size, centre, radius):
    """Distance from a centre, divided by the radius, for every pixel (h x w array)."""
    w, h = size
    y, x = np.mgrid[0:h, 0:w].astype(np.float32)
    return np.hypot(x + 0.5 - centre[0], y + 0.5 - centre[1]) / radius


def value_noise(size, cell, rng):
    """Smooth random field in [0, 1]: random values on a grid, bicubic-interpolated."""
    w, h = size
    gw, gh = w // cell + 3, h // cell + 3
    grid = Image.fromarray((rng.random((gh, gw)) * 255).astype(np.uint8), "L")
    big = grid.resize((gw * cell, gh * cell), Image.BICUBIC)
    return np.asarray(big, dtype=np.float32)[cell:cell + h, cell:cell + w] / 255.0


def fractal_noise(size, rng, cells=(64, 32, 16, 8, 4), gain=0.55):
    """Sum of value-noise octaves, normalised to [0, 1]."""
    total = np.zeros((size[1], size[0]), np.float32)
    amp, norm = 1.0, 0.0
    for cell in cells:
        total += value_noise(size, cell, rng) * amp
        norm += amp
        amp *= gain
    total /= norm
    lo, hi = total.min(), total.max()
    return (total - lo) / max(hi - lo, 1e-6)


def save(img, name, colours=None, folder=PICTURES):
    """Writes <folder>/<name>.png atomically (assets/pictures by default); colours=n stores a
    palette of n colours."""
    os.makedirs(folder, exist_ok=True)
    if colours:
        img = img.convert("RGB").quantize(colours, method=Image.MEDIANCUT, dither=Image.NONE)
    path = os.path.join(folder, name + ".png")
    fd, tmp = tempfile.mkstemp(suffix=".png", dir=folder)
    os.close(fd)
    try:
        img.save(tmp, "PNG", optimize=True)
        squeeze(tmp)
        os.replace(tmp, path)
    except BaseException:
        os.unlink(tmp)
        raise
    return path


def squeeze(path):
    """Makes the PNG at path as small as Debian's zopflipng (or optipng) can, without a change to
    a pixel or to its colour type (the picture checks ask transparency of some by their type).
    Without either tool the picture stays as Pillow wrote it, and a note says so once."""
    mode = Image.open(path).mode
    smaller = path + ".small.png"
    try:
        if shutil.which("zopflipng"):
            subprocess.run(["zopflipng", "-y", path, smaller], check=True, capture_output=True)
            if Image.open(smaller).mode == mode and os.path.getsize(smaller) < os.path.getsize(path):
                os.replace(smaller, path)
                return
        if os.path.exists(smaller):
            os.unlink(smaller)
        if shutil.which("optipng"):
            subprocess.run(["optipng", "-quiet", "-o5", "-nc", "-nb", "-np", "-strip", "all",
                            "-out", smaller, path], check=True)
            if os.path.getsize(smaller) < os.path.getsize(path):
                os.replace(smaller, path)
        elif not getattr(squeeze, "warned", False):
            squeeze.warned = True
            print("art: neither zopflipng nor optipng (Debian's zopfli, optipng): pictures left as written")
    finally:
        if os.path.exists(smaller):
            os.unlink(smaller)


class Sketch:
    """A supersampled drawing: coordinates in final pixels (floats), antialiased on finish()."""

    def __init__(self, w, h, ss=8, background=BLACK):
        self.ss = ss
        self.img = Image.new("RGB", (w * ss, h * ss), background)
        self.draw = ImageDraw.Draw(self.img)

    def pts(self, points):
        return [(x * self.ss, y * self.ss) for x, y in points]

    def box(self, x0, y0, x1, y1):
        return [x0 * self.ss, y0 * self.ss, x1 * self.ss, y1 * self.ss]

    def polygon(self, points, fill):
        self.draw.polygon(self.pts(points), fill=fill)

    def ellipse(self, x0, y0, x1, y1, fill=None, outline=None, width=0):
        self.draw.ellipse(self.box(x0, y0, x1, y1), fill=fill, outline=outline, width=int(width * self.ss))

    def circle(self, cx, cy, r, fill=None, outline=None, width=0):
        self.ellipse(cx - r, cy - r, cx + r, cy + r, fill, outline, width)

    def rect(self, x0, y0, x1, y1, fill=None, outline=None, width=0):
        self.draw.rectangle(self.box(x0, y0, x1, y1), fill=fill, outline=outline, width=int(width * self.ss))

    def line(self, points, fill, width):
        self.draw.line(self.pts(points), fill=fill, width=max(1, int(width * self.ss)), joint="curve")

    def ball(self, cx, cy, r, dark, mid, light):
        """A lit ball (light from the upper left) pasted over the drawing."""
        n = self.img.size
        colour, inside = ball(n, cx * self.ss, cy * self.ss, r * self.ss, dark, mid, light)
        arr = np.where(inside[..., None], colour, rgb_array(self.img))
        self.img = to_image(arr)
        self.draw = ImageDraw.Draw(self.img)

    def finish(self):
        return downsample(self.img, self.ss)


def ball(size, cx, cy, r, dark, mid, light):
    """RGB array (h x w) of a lit ball on black and its coverage mask."""
    w, h = size
    y, x = np.mgrid[0:h, 0:w].astype(np.float32)
    dx, dy = (x + 0.5 - cx) / r, (y + 0.5 - cy) / r
    d2 = dx * dx + dy * dy
    inside = d2 < 1.0
    nz = np.sqrt(np.clip(1.0 - d2, 0, 1))
    lx, ly, lz = -0.5, -0.6, 0.63
    norm = (lx * lx + ly * ly + lz * lz) ** 0.5
    lam = np.clip((dx * lx + dy * ly + nz * lz) / norm, 0, 1)
    dark, mid, light = (np.asarray(c, np.float32) for c in (dark, mid, light))
    colour = dark + (mid - dark) * np.clip(lam * 1.6, 0, 1)[..., None]
    colour = colour + (light - mid) * ((np.clip(lam - 0.72, 0, 1) / 0.28) ** 2)[..., None]
    return colour * inside[..., None], inside
