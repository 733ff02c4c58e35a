"""Exit, keys and the six special items of the playfield."""
import math

import numpy as np

import common
from common import Sketch, save

GOLD = (255, 205, 0)
GOLD_DARK = (170, 110, 0)
GOLD_LIGHT = (255, 250, 190)


def exit_frame(s):
    """The stone-and-metal gate both exit pictures share."""
    s.rect(1, 3, 31, 31, fill=(70, 80, 95))
    s.rect(1, 3, 31, 4.2, fill=(160, 170, 185))
    s.rect(1, 3, 2.2, 31, fill=(130, 140, 155))
    s.rect(29.8, 3, 31, 31, fill=(35, 40, 50))
    for x in (3.5, 26.5):
        for y in (6, 28):
            s.circle(x, y, 0.9, fill=(200, 205, 215))


def exit_closed():
    s = Sketch(32, 32)
    exit_frame(s)
    s.rect(5, 7, 27, 31, fill=(120, 20, 25))
    for y in (12, 18, 24):
        s.rect(5, y, 27, y + 1.4, fill=(70, 5, 10))
    s.rect(5, 7, 6.2, 31, fill=(200, 60, 60))
    s.circle(16, 17, 3.2, fill=(230, 200, 60))
    s.circle(16, 16.2, 1.3, fill=(20, 0, 0))
    s.polygon([(15.2, 16.6), (16.8, 16.6), (17.3, 20.5), (14.7, 20.5)], (20, 0, 0))
    s.circle(16, 1.9, 1.8, fill=(255, 40, 40))
    s.circle(15.5, 1.4, 0.6, fill=(255, 200, 200))
    return s.finish()


def exit_open():
    s = Sketch(32, 32)
    exit_frame(s)
    s.rect(5, 7, 27, 31, fill=(0, 0, 0))
    img = s.img
    n = s.ss
    w, h = 22 * n, 24 * n
    y, x = np.mgrid[0:h, 0:w].astype(np.float32)
    dx, dy = (x - w / 2) / (w / 2), (y - h / 2) / (h / 2)
    r = np.hypot(dx, dy)
    a = np.arctan2(dy, dx)
    swirl = 0.5 + 0.5 * np.sin(a * 3 + r * 9)
    bright = np.clip(1.15 - r, 0, 1) * (0.45 + 0.55 * swirl) + np.clip(0.35 - r, 0, 1) * 2.5
    colour = np.stack([bright * 170, bright * 330, bright * 280], axis=-1)
    patch = common.to_image(colour)
    img.paste(patch, (5 * n, 7 * n))
    s.draw = common.ImageDraw.Draw(img)
    s.circle(16, 1.9, 1.8, fill=(40, 255, 60))
    s.circle(15.5, 1.4, 0.6, fill=(220, 255, 220))
    return s.finish()


def key_shape(s, x0, y0, length, size, angle=0.0):
    """A golden key lying along angle (radians) from its bow at (x0, y0)."""
    ca, sa = math.cos(angle), math.sin(angle)

    def at(u, v):
        return (x0 + u * ca - v * sa, y0 + u * sa + v * ca)

    r = size
    shaft = [at(r * 0.6, -r * 0.26), at(length, -r * 0.26), at(length, r * 0.26), at(r * 0.6, r * 0.26)]
    s.polygon(shaft, GOLD_DARK)
    inner = [at(r * 0.6, -r * 0.26), at(length, -r * 0.26), at(length, -r * 0.02), at(r * 0.6, -r * 0.02)]
    s.polygon(inner, GOLD)
    for u0, depth in ((length - r * 0.75, 0.95), (length - r * 1.6, 0.7)):
        bit = [at(u0, r * 0.2), at(u0 + r * 0.55, r * 0.2), at(u0 + r * 0.55, r * depth), at(u0, r * depth)]
        s.polygon(bit, GOLD_DARK)
    cx, cy = at(0, 0)
    s.circle(cx, cy, r, fill=GOLD_DARK)
    s.circle(cx - r * 0.08, cy - r * 0.08, r * 0.82, fill=GOLD)
    s.circle(cx - r * 0.3, cy - r * 0.3, r * 0.3, fill=GOLD_LIGHT)
    s.circle(cx + r * 0.05, cy + r * 0.05, r * 0.38, fill=(0, 0, 0))


def key_symbol():
    s = Sketch(32, 16)
    key_shape(s, 7.5, 8, 29.5 - 7.5, 5.6)
    return s.finish()


def field_key():
    s = Sketch(16, 16)
    key_shape(s, 4.6, 4.6, 13.5, 3.6, math.radians(45))
    return s.finish()


def surprise():
    s = Sketch(16, 16)
    s.rect(1.5, 5.5, 14.5, 15, fill=(220, 30, 200))
    s.rect(1.5, 5.5, 14.5, 7.5, fill=(255, 110, 240))
    s.rect(6.8, 5.5, 9.2, 15, fill=(255, 230, 0))
    s.polygon([(8, 5.6), (2.6, 1.2), (3.2, 5.6)], (255, 230, 0))
    s.polygon([(8, 5.6), (13.4, 1.2), (12.8, 5.6)], (255, 200, 0))
    return s.finish()


def treasure():
    s = Sketch(16, 16)
    s.rect(1, 7, 15, 15, fill=(140, 70, 20))
    s.ellipse(1, 2.5, 15, 11, fill=(180, 95, 30))
    s.rect(1, 6.8, 15, 8.2, fill=GOLD)
    for x in (1, 13.6):
        s.rect(x, 3.5, x + 1.4, 15, fill=GOLD_DARK)
    s.rect(6.6, 6.2, 9.4, 10.2, fill=GOLD)
    s.rect(7.6, 7.6, 8.4, 9.4, fill=(40, 20, 0))
    for x, y in ((3.5, 1.5), (12.5, 2.0), (8, 0.8)):
        s.polygon([(x, y - 1.4), (x + 0.5, y), (x, y + 1.4), (x - 0.5, y)], (255, 255, 200))
        s.polygon([(x - 1.4, y), (x, y - 0.5), (x + 1.4, y), (x, y + 0.5)], (255, 255, 200))
    return s.finish()


def zap_flash():
    s = Sketch(16, 16)
    s.circle(8, 8, 7.6, fill=(20, 40, 160))
    s.circle(8, 8, 6.4, fill=(40, 90, 230))
    bolt = [(9.6, 0.8), (3.4, 9.0), (7.4, 9.0), (5.8, 15.2), (12.8, 6.4), (8.6, 6.4), (10.8, 0.8)]
    s.polygon(bolt, (255, 255, 120))
    s.line([(9.8, 1.8), (5.0, 8.2)], (255, 255, 255), 0.6)
    return s.finish()


def red_cross():
    s = Sketch(16, 16)
    s.rect(1, 1, 15, 15, fill=(240, 240, 240))
    s.rect(1, 1, 15, 2, fill=(255, 255, 255))
    s.rect(1, 14, 15, 15, fill=(170, 170, 170))
    s.rect(6, 2.8, 10, 13.2, fill=(235, 0, 0))
    s.rect(2.8, 6, 13.2, 10, fill=(235, 0, 0))
    return s.finish()


def clock():
    s = Sketch(16, 16)
    s.circle(8, 8.5, 7.4, fill=(0, 150, 220))
    s.circle(8, 8.5, 5.9, fill=(250, 250, 240))
    for k in range(12):
        a = math.radians(30 * k)
        r0 = 4.6 if k % 3 else 4.0
        s.line([(8 + r0 * math.cos(a), 8.5 + r0 * math.sin(a)), (8 + 5.4 * math.cos(a), 8.5 + 5.4 * math.sin(a))],
               (40, 40, 60), 0.6)
    s.line([(8, 8.5), (8, 4.2)], (20, 20, 30), 1.0)
    s.line([(8, 8.5), (11.2, 9.8)], (20, 20, 30), 1.0)
    s.circle(8, 8.5, 0.9, fill=(230, 0, 0))
    s.rect(6.8, 0.2, 9.2, 1.4, fill=(0, 150, 220))
    return s.finish()


def heart_points(cx, cy, size, steps=60):
    pts = []
    for k in range(steps):
        t = 2 * math.pi * k / steps
        x = 16 * math.sin(t) ** 3
        y = 13 * math.cos(t) - 5 * math.cos(2 * t) - 2 * math.cos(3 * t) - math.cos(4 * t)
        pts.append((cx + x * size / 32, cy - y * size / 32))
    return pts


def gingerbread_heart():
    s = Sketch(16, 16)
    s.polygon(heart_points(8, 7.6, 16.2), (150, 70, 25))
    s.polygon(heart_points(8, 7.6, 13.0), (185, 95, 40))
    icing = heart_points(8, 7.6, 13.4, steps=24)
    for i in range(0, len(icing), 2):
        s.line([icing[i], icing[(i + 1) % len(icing)]], (255, 255, 255), 0.7)
    for (x, y), c in (((5.2, 6.0), (255, 40, 80)), ((10.8, 6.0), (40, 200, 60)), ((8, 9.4), (255, 220, 0))):
        s.circle(x, y, 1.1, fill=c)
    return s.finish()


def make():
    save(exit_closed(), "Exit0")
    save(exit_open(), "Exit1")
    save(key_symbol(), "Key")
    save(field_key(), "FieldKey")
    save(surprise(), "Surprise")
    save(treasure(), "Treasure")
    save(zap_flash(), "ZapFlash")
    save(red_cross(), "RedCross")
    save(clock(), "Clock")
    save(gingerbread_heart(), "Lebkuchenherz")


if __name__ == "__main__":
    make()
