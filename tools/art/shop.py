"""The six shop offers, 128 x 96 on black.

The shop writes the key name at the top left and the price over the lower 40 rows,
so each symbol sits in the upper part, a little right of centre.
"""
import math

import common
from common import Sketch

CX, CY = 68, 31          # centre of every symbol


def finish(s):
    img = s.finish()
    return common.glow(img, 6, 0.55)


def energy():
    s = Sketch(128, 96, ss=4)
    x0, y0, x1, y1 = CX - 34, CY - 17, CX + 28, CY + 17
    s.rect(x0, y0, x1, y1, fill=(200, 210, 220))
    s.rect(x0 + 3, y0 + 3, x1 - 3, y1 - 3, fill=(10, 20, 10))
    s.rect(x1, CY - 7, x1 + 6, CY + 7, fill=(200, 210, 220))
    for i in range(4):
        bx = x0 + 6 + i * 13.5
        s.rect(bx, y0 + 6, bx + 10.5, y1 - 6, fill=(60, 255, 60) if i < 3 else (0, 90, 0))
    s.polygon([(CX + 2, CY - 21), (CX - 12, CY + 3), (CX - 2, CY + 3), (CX - 6, CY + 21),
               (CX + 10, CY - 4), (CX, CY - 4)], (255, 240, 60))
    return finish(s)


def arrow_arc(s, cx, cy, r, a0, a1, colour, width):
    steps = 40
    pts = [(cx + r * math.cos(math.radians(a0 + (a1 - a0) * k / steps)),
            cy + r * math.sin(math.radians(a0 + (a1 - a0) * k / steps))) for k in range(steps + 1)]
    s.line(pts, colour, width)
    end = math.radians(a1)
    tip = (cx + r * math.cos(end), cy + r * math.sin(end))
    tangent = (-math.sin(end), math.cos(end))
    normal = (math.cos(end), math.sin(end))
    h = width * 2.2
    s.polygon([(tip[0] + tangent[0] * h * 1.3, tip[1] + tangent[1] * h * 1.3),
               (tip[0] + normal[0] * h, tip[1] + normal[1] * h),
               (tip[0] - normal[0] * h, tip[1] - normal[1] * h)], colour)


def reloading_time():
    s = Sketch(128, 96, ss=4)
    s.rect(CX - 4, CY - 27, CX + 4, CY - 21, fill=(220, 220, 230))
    s.circle(CX, CY + 1, 21, fill=(230, 120, 0))
    s.circle(CX, CY + 1, 17, fill=(250, 250, 240))
    for k in range(12):
        a = math.radians(30 * k)
        s.line([(CX + 13.5 * math.cos(a), CY + 1 + 13.5 * math.sin(a)),
                (CX + 16 * math.cos(a), CY + 1 + 16 * math.sin(a))], (40, 40, 50), 1.2)
    s.polygon([(CX, CY + 1), (CX + 12, CY - 7), (CX + 14, CY + 1)], (255, 150, 0))
    s.line([(CX, CY + 1), (CX, CY - 12)], (20, 20, 30), 2.2)
    s.line([(CX, CY + 1), (CX + 8, CY + 5)], (20, 20, 30), 2.2)
    arrow_arc(s, CX, CY + 1, 27, 200, 320, (255, 230, 0), 2.6)
    return finish(s)


def range_():
    s = Sketch(128, 96, ss=4)
    for r, c in ((24, (0, 200, 220)), (15, (0, 230, 255)), (6, (255, 60, 60))):
        s.circle(CX, CY, r, outline=c, width=2.4)
    s.line([(CX - 30, CY), (CX + 30, CY)], (180, 255, 255), 1.2)
    s.line([(CX, CY - 28), (CX, CY + 28)], (180, 255, 255), 1.2)
    for sign in (-1, 1):
        x = CX + sign * 44
        s.polygon([(x, CY), (x - sign * 9, CY - 7), (x - sign * 9, CY + 7)], (255, 230, 0))
        s.line([(CX + sign * 31, CY), (x - sign * 8, CY)], (255, 230, 0), 3)
    return finish(s)


def power():
    s = Sketch(128, 96, ss=4)
    for r_out, r_in, colour, turn in ((29, 14, (255, 60, 0), 0), (21, 9, (255, 170, 0), 11), (12, 5, (255, 255, 170), 5)):
        pts = []
        for k in range(24):
            a = math.radians(turn + 15 * k)
            r = r_out * (1.0 if k % 2 == 0 else r_in / r_out) * (0.8 + 0.2 * ((k * 7) % 5) / 4)
            pts.append((CX + r * math.cos(a), CY + r * 0.9 * math.sin(a)))
        s.polygon(pts, colour)
    return finish(s)


def efficiency():
    s = Sketch(128, 96, ss=4)
    s.draw.pieslice(s.box(CX - 30, CY - 27, CX + 30, CY + 33), 180, 360, fill=(60, 70, 80))
    for a0, a1, colour in ((180, 240, (230, 40, 40)), (240, 300, (255, 210, 0)), (300, 360, (40, 230, 60))):
        s.draw.pieslice(s.box(CX - 26, CY - 23, CX + 26, CY + 29), a0, a1, fill=colour)
    s.draw.pieslice(s.box(CX - 17, CY - 14, CX + 17, CY + 20), 180, 360, fill=(20, 25, 30))
    a = math.radians(-35)
    s.line([(CX, CY + 3), (CX + 27 * math.cos(a), CY + 3 + 27 * math.sin(a))], (255, 255, 255), 2.6)
    s.circle(CX, CY + 3, 4, fill=(220, 220, 230))
    s.rect(CX - 30, CY + 3, CX + 30, CY + 6, fill=(60, 70, 80))
    return finish(s)


def zap():
    s = Sketch(128, 96, ss=4)
    s.circle(CX, CY, 24, fill=(20, 50, 190))
    s.circle(CX, CY, 19.5, fill=(50, 110, 255))
    bolt = [(CX + 5, CY - 26), (CX - 12, CY + 3), (CX - 2, CY + 3), (CX - 8, CY + 26),
            (CX + 13, CY - 5), (CX + 3, CY - 5), (CX + 11, CY - 26)]
    s.polygon(bolt, (255, 255, 130))
    for a in (-20, 60, 150, 215, 290):
        r = math.radians(a)
        pts = [(CX + (26 + 3 * k) * math.cos(r + (0.12 if k % 2 else -0.12)),
                CY + (26 + 3 * k) * math.sin(r + (0.12 if k % 2 else -0.12))) for k in range(4)]
        s.line(pts, (170, 220, 255), 1.3)
    return finish(s)


def make():
    for name, draw in (("Energy", energy), ("ReloadingTime", reloading_time), ("Range", range_),
                       ("Power", power), ("Efficiency", efficiency), ("Zap", zap)):
        common.save(draw(), "Shop" + name)


if __name__ == "__main__":
    make()
