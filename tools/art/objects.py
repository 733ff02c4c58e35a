"""The seven collectable objects, 16 x 16: four shapes and three coins, told apart by shape and colour."""
import math

from common import Sketch, save


def cube():
    s = Sketch(16, 16)
    top = [(8, 1.5), (14.5, 4.8), (8, 8.1), (1.5, 4.8)]
    left = [(1.5, 4.8), (8, 8.1), (8, 15), (1.5, 11.7)]
    right = [(8, 8.1), (14.5, 4.8), (14.5, 11.7), (8, 15)]
    s.polygon(left, (30, 90, 230))
    s.polygon(right, (10, 40, 140))
    s.polygon(top, (130, 200, 255))
    s.line([(1.5, 4.8), (8, 8.1), (14.5, 4.8)], (210, 240, 255), 0.6)
    s.line([(8, 8.1), (8, 15)], (100, 170, 255), 0.5)
    return s.finish()


def pyramid():
    s = Sketch(16, 16)
    apex = (7.2, 0.8)
    s.polygon([apex, (0.8, 13.2), (9.2, 15.2)], (255, 140, 30))
    s.polygon([apex, (9.2, 15.2), (15.2, 11.6)], (170, 50, 0))
    s.line([apex, (9.2, 15.2)], (255, 220, 120), 0.6)
    return s.finish()


def sphere():
    s = Sketch(16, 16)
    s.ball(8, 8, 7, (50, 0, 90), (170, 60, 255), (250, 220, 255))
    return s.finish()


def star():
    s = Sketch(16, 16)
    cx, cy = 8, 8.6
    outer, inner = 7.8, 3.2
    points = []
    for k in range(10):
        a = math.radians(-90 + 36 * k)
        r = outer if k % 2 == 0 else inner
        points.append((cx + r * math.cos(a), cy + r * math.sin(a)))
    for k in range(5):
        tip, left, right = points[2 * k], points[2 * k - 1], points[(2 * k + 1) % 10]
        s.polygon([(cx, cy), left, tip], (140, 255, 255))
        s.polygon([(cx, cy), tip, right], (0, 170, 200))
    return s.finish()


def coin(radius, rim, face, light, dark):
    s = Sketch(16, 16)
    cx, cy = 8, 8
    s.circle(cx, cy, radius, fill=rim)
    s.ball(cx, cy, radius - 1.2, dark, face, light)
    s.circle(cx, cy, radius - 3.0, outline=rim, width=0.9)
    s.polygon([(cx + 3.8, cy - 5.0), (cx + 4.4, cy - 3.6), (cx + 5.8, cy - 3.0),
               (cx + 4.4, cy - 2.4), (cx + 3.8, cy - 1.0), (cx + 3.2, cy - 2.4),
               (cx + 1.8, cy - 3.0), (cx + 3.2, cy - 3.6)], (255, 255, 255))  # glint
    return s.finish()


def make():
    save(cube(), "Cube")
    save(pyramid(), "Pyramid")
    save(sphere(), "Sphere")
    save(star(), "Star")
    save(coin(5.6, (120, 55, 20), (215, 120, 60), (255, 200, 150), (110, 45, 15)), "CopperCoin")
    save(coin(6.6, (110, 115, 130), (200, 205, 220), (255, 255, 255), (90, 95, 110)), "SilverCoin")
    save(coin(7.6, (170, 110, 0), (255, 205, 0), (255, 255, 180), (150, 90, 0)), "GoldCoin")


if __name__ == "__main__":
    make()
