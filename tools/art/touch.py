"""The on-screen controls of play by touch: the stick's ring and knob and the four buttons (shoot,
zap, pause, leave). Round, a glowing ring with a light symbol, on clear. Each comes twice: half
transparent at rest (<name>), nearly solid under a finger (<name>Held). The transparency is in
the pictures rather than applied when drawn, and their insides are clear: a software renderer
blends a picture's pixels one by one, and skips clear ones quickly."""
import math

import numpy as np
from PIL import Image, ImageDraw

import common

SS = 4


def disc(px, ring=common.GREEN, fill_alpha=0):
    """A glowing ring, px square, RGBA on clear, and its supersampled draw."""
    n = px * SS
    img = Image.new("RGBA", (n, n), (0, 0, 0, 0))
    d = ImageDraw.Draw(img)
    width = max(2, n // 28)
    d.ellipse([width, width, n - 1 - width, n - 1 - width], fill=(0, 24, 0, fill_alpha),
              outline=ring + (255,), width=width)
    return img, d, n


def finish(img):
    """Down to size, antialiased. No glow around the strokes: every pixel that is not clear costs
    a software renderer a blend on every frame."""
    return img.resize((img.size[0] // SS, img.size[1] // SS), Image.LANCZOS)


def arrow(d, cx, cy, angle, size, colour):
    """A filled arrow head pointing `angle` (radians, 0 = up, clockwise)."""
    pts = [(0, -size), (size * 0.8, size * 0.45), (-size * 0.8, size * 0.45)]
    s, c = math.sin(angle), math.cos(angle)
    d.polygon([(cx + x * c - y * s, cy + x * s + y * c) for x, y in pts], fill=colour)


def stick(px=256):
    img, d, n = disc(px)
    r = n / 2
    for k in range(8):
        angle = k * math.pi / 4
        big = k % 2 == 0
        dist = r * (0.70 if big else 0.66)
        size = r * (0.11 if big else 0.065)
        arrow(d, r + dist * math.sin(angle), r - dist * math.cos(angle), angle, size,
              (0, 255, 0, 255) if big else (0, 192, 0, 255))
    return finish(img)


def knob(px=128):
    """The knob under the thumb: a thick lit ring round a small lit ball, clear between."""
    n = px * SS
    img = Image.new("RGBA", (n, n), (0, 0, 0, 0))
    d = ImageDraw.Draw(img)
    width = n // 10
    d.ellipse([SS, SS, n - 1 - SS, n - 1 - SS], outline=(0, 200, 0, 255), width=width)
    colour, inside = common.ball((n, n), n / 2, n / 2, n * 0.18, (0, 64, 0), (0, 176, 0), (200, 255, 200))
    ball = Image.fromarray(np.clip(np.dstack([colour, inside * 255.0]) + 0.5, 0, 255).astype(np.uint8), "RGBA")
    img = Image.alpha_composite(img, ball)
    return finish(img)


def shoot(px=160):
    """The shot: a yellow ray from the lower left with a spark at its end."""
    img, d, n = disc(px, ring=common.YELLOW)
    w = n // 14
    d.line([(n * 0.28, n * 0.72), (n * 0.66, n * 0.34)], fill=(255, 224, 0, 255), width=w)
    cx, cy = n * 0.68, n * 0.32
    for k in range(8):
        a = k * math.pi / 4
        long = n * (0.16 if k % 2 == 0 else 0.09)
        d.line([(cx, cy), (cx + long * math.sin(a), cy - long * math.cos(a))],
               fill=(255, 255, 200, 255), width=max(2, w // 2))
    return finish(img)


def zap(px=160):
    """The zap: a cyan lightning bolt."""
    img, d, n = disc(px, ring=common.CYAN)
    bolt = [(0.56, 0.16), (0.30, 0.54), (0.48, 0.54), (0.40, 0.86), (0.72, 0.42), (0.53, 0.42),
            (0.64, 0.16)]
    d.polygon([(x * n, y * n) for x, y in bolt], fill=(128, 255, 255, 255))
    return finish(img)


def pause(px=128):
    img, d, n = disc(px)
    for x in (0.34, 0.56):
        d.rounded_rectangle([n * x, n * 0.30, n * (x + 0.11), n * 0.70], radius=n * 0.03,
                            fill=(0, 255, 0, 255))
    return finish(img)


def leave(px=128):
    """Leaving play: a red cross."""
    img, d, n = disc(px, ring=(255, 64, 64))
    w = n // 11
    for a, b in (((0.33, 0.33), (0.67, 0.67)), ((0.67, 0.33), (0.33, 0.67))):
        d.line([(a[0] * n, a[1] * n), (b[0] * n, b[1] * n)], fill=(255, 96, 96, 255), width=w)
    return finish(img)


REST, HELD = 0.5, 0.85


def faded(img, part):
    """The picture with its alpha scaled by `part`; pixels that were clear stay clear."""
    r, g, b, a = img.split()
    a = a.point(lambda v: int(v * part + 0.5) if v >= 24 else 0)
    return Image.merge("RGBA", (r, g, b, a))


PICTURES = (("TouchStick", stick), ("TouchKnob", knob), ("TouchShoot", shoot), ("TouchZap", zap),
            ("TouchPause", pause), ("TouchLeave", leave))


def make():
    for name, draw in PICTURES:
        img = draw()
        common.save(faded(img, REST), name)
        common.save(faded(img, HELD), name + "Held")


if __name__ == "__main__":
    make()
