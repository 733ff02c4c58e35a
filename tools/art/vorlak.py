"""The Vorlak: a round, spiky, three-eyed biter. Drawn at any size (sprite, icon, portrait)."""
import math

import numpy as np
from PIL import Image, ImageDraw

import common

BODY_LIGHT = (255, 110, 150)
BODY = (215, 20, 70)
BODY_DARK = (90, 0, 40)
SPIKE = (150, 40, 200)
SPIKE_TIP = (230, 150, 255)
EYE = (255, 235, 40)
MOUTH = (70, 0, 10)
TONGUE = (255, 80, 110)
TOOTH = (255, 255, 235)


def vorlak(px, jaw, wobble=0.0, ss=8, eye=EYE):
    """A Vorlak px pixels square; jaw from 0 (shut) to 1 (wide open); wobble turns the spikes."""
    n = px * ss
    u = n / 32.0                                   # drawing unit: 1/32 of the picture
    cx, cy, r = 16 * u, 17.5 * u, 10.2 * u
    img = Image.new("RGB", (n, n), common.BLACK)
    d = ImageDraw.Draw(img)
    # spikes behind the body
    for k in range(11):
        a = math.radians(-180 + k * 18 + wobble * 6 - 2)
        base = 0.78 * r
        length = r * (1.42 + 0.08 * math.sin(k * 1.7 + wobble * 2))
        tip = (cx + math.cos(a) * length, cy + math.sin(a) * length)
        side = 0.22
        p1 = (cx + math.cos(a - side) * base, cy + math.sin(a - side) * base)
        p2 = (cx + math.cos(a + side) * base, cy + math.sin(a + side) * base)
        d.polygon([p1, tip, p2], fill=SPIKE)
        mid = (0.35 * p1[0] + 0.35 * p2[0] + 0.3 * tip[0], 0.35 * p1[1] + 0.35 * p2[1] + 0.3 * tip[1])
        d.polygon([mid, tip, ((p2[0] + tip[0]) / 2, (p2[1] + tip[1]) / 2)], fill=SPIKE_TIP)
    # claws
    for side in (-1, 1):
        fx = cx + side * 6.5 * u
        d.polygon([(fx - 2.6 * u, cy + 7 * u), (fx + 2.6 * u, cy + 7 * u), (fx + side * 2.4 * u, cy + 12.4 * u)],
                  fill=SPIKE)
    body, inside = common.ball((n, n), cx, cy, r, BODY_DARK, BODY, BODY_LIGHT)
    arr = np.asarray(img, np.float32)
    arr = np.where(inside[..., None], body, arr)
    img = common.to_image(arr)
    d = ImageDraw.Draw(img)
    # mouth: a dark jaw that opens downwards, rows of teeth on both lips
    mw = 7.6 * u
    top = cy + 1.6 * u
    depth = (1.0 + 6.0 * jaw) * u
    d.chord([cx - mw, top - depth * 0.35, cx + mw, top + depth], 0, 180, fill=MOUTH)
    d.rectangle([cx - mw, top - 0.2 * u, cx + mw, top + 0.2 * u], fill=MOUTH)
    if jaw > 0.3:
        d.ellipse([cx - 3.5 * u, top + depth * 0.45, cx + 3.5 * u, top + depth * 0.98], fill=TONGUE)
    teeth = 6
    tw = 2 * mw / teeth
    for i in range(teeth):
        x0 = cx - mw + i * tw
        d.polygon([(x0 + 0.1 * u, top - 0.3 * u), (x0 + tw - 0.1 * u, top - 0.3 * u),
                   (x0 + tw / 2, top + (1.7 + 1.2 * jaw) * u)], fill=TOOTH)
    for i in range(teeth - 1):
        x0 = cx - mw + (i + 0.5) * tw
        y0 = top + depth * (0.85 if jaw > 0.1 else 0.6) * math.sqrt(max(0.0, 1 - ((x0 + tw / 2 - cx) / mw) ** 2))
        d.polygon([(x0 + 0.15 * u, y0 + 0.3 * u), (x0 + tw - 0.15 * u, y0 + 0.3 * u),
                   (x0 + tw / 2, y0 - (1.4 + 0.8 * jaw) * u)], fill=TOOTH)
    # three angry eyes with slit pupils and heavy brows
    for ex, ey, er in ((-4.7, -3.9, 2.5), (0.0, -6.3, 2.2), (4.7, -3.9, 2.5)):
        x, y, rr = cx + ex * u, cy + ey * u, er * u
        d.ellipse([x - rr, y - rr, x + rr, y + rr], fill=eye)
        d.ellipse([x - 0.45 * rr, y - 0.85 * rr, x + 0.45 * rr, y + 0.85 * rr], fill=(0, 0, 0))
        d.ellipse([x - 0.7 * rr, y - 0.75 * rr, x - 0.25 * rr, y - 0.3 * rr], fill=(255, 255, 255))
        slope = 1 if ex < 0 else (-1 if ex > 0 else 0)
        brow = [(x - rr * 1.3, y - rr * (1.05 + 0.45 * slope)), (x + rr * 1.3, y - rr * (1.05 - 0.45 * slope)),
                (x + rr * 1.3, y - rr * (0.75 - 0.45 * slope)), (x - rr * 1.3, y - rr * (0.75 + 0.45 * slope))]
        d.polygon(brow, fill=(60, 0, 30))
    return common.downsample(img, ss)


FRAMES = ((0.0, 0.0), (0.5, 0.5), (1.0, 1.0))     # (jaw, wobble): shut, opening, wide


def make():
    for i, (jaw, wob) in enumerate(FRAMES):
        common.save(vorlak(32, jaw, wob), "Vorlak%d" % i)


if __name__ == "__main__":
    make()
