"""The figure: standing, two walking frames and firing, in eight directions (32 x 32 each)."""
import math

import numpy as np
from PIL import Image, ImageDraw

import common
from catalogue import DIRECTIONS
from raytrace import sphere, limb, oriented, render, project

SUIT = (40, 120, 255)
SUIT_DARK = (25, 70, 190)
HELMET = (235, 238, 245)
VISOR = (0, 225, 235)
BOOT = (250, 200, 40)
GLOVE = (250, 200, 40)
PACK = (150, 160, 175)
GUN = (110, 115, 130)
ORIGIN = (0.0, 11.5)          # screen point of the world shown at the picture centre


def frame_of(facing_deg):
    """Forward and right unit vectors on the ground for a facing (0 north, clockwise)."""
    a = math.radians(facing_deg)
    fwd = np.array([math.sin(a), math.cos(a), 0.0])
    right = np.array([fwd[1], -fwd[0], 0.0])
    return fwd, right


def figure(facing_deg, step=0, firing=False):
    """The figure's ellipsoids. step: 0 standing, +1 / -1 the two strides."""
    fwd, right = frame_of(facing_deg)
    up = np.array([0.0, 0.0, 1.0])

    def at(side, ahead, height):
        return side * right + ahead * fwd + height * up

    bob = -0.5 if step else 0.0
    stride = 3.2 * step
    prims = []
    for side, sign in ((-2.2, 1), (2.2, -1)):
        foot = at(side, sign * stride, 1.3)
        hip = at(side * 0.9, sign * stride * 0.25, 9.0 + bob)
        prims.append(limb(hip, foot + 1.0 * up, 1.8, SUIT_DARK))
        prims.append(oriented(foot + 0.9 * fwd, fwd, 2.6, 1.7, 1.4, BOOT, shine=0.4))
    prims.append(oriented(at(0, 0, 13.2 + bob), right, 4.3, 3.2, 4.9, SUIT, shine=0.35))
    prims.append(oriented(at(0, 0, 9.6 + bob), right, 4.2, 3.0, 1.0, SUIT_DARK))
    prims.append(oriented(at(0, -3.3, 14.2 + bob), right, 3.0, 1.7, 3.6, PACK, shine=0.5))
    prims.append(sphere(at(0, -4.6, 15.5 + bob), 1.0, (255, 60, 60), glow=0.4))
    head = at(0, 0.2, 21.6 + bob)
    prims.append(sphere(head, 4.7, HELMET, shine=0.6))
    prims.append(oriented(head + 2.6 * fwd + 0.2 * up, right, 3.5, 2.3, 2.4, VISOR, shine=0.9, glow=0.25))
    prims.append(limb(head + at(1.6, -1.0, 3.6), head + at(2.4, -1.6, 7.0), 0.45, (200, 200, 210)))
    prims.append(sphere(head + at(2.4, -1.6, 7.3), 1.0, (255, 70, 70), glow=0.6))

    muzzle = None
    if firing:
        shoulder_r, shoulder_l = at(4.6, 0.4, 16.4), at(-4.6, 0.4, 16.4)
        hand_r, hand_l = at(4.2, 5.2, 14.6), at(1.8, 4.8, 14.2)
        gun_back, gun_tip = at(3.8, 3.6, 15.3), at(3.8, 9.2, 15.3)
        prims += [limb(shoulder_r, hand_r, 1.4, SUIT), limb(shoulder_l, hand_l, 1.4, SUIT),
                  sphere(hand_r, 1.5, GLOVE), sphere(hand_l, 1.5, GLOVE),
                  limb(gun_back, gun_tip, 1.1, GUN, shine=0.7),
                  sphere(gun_tip, 1.0, (120, 255, 255), glow=0.8)]
        muzzle = at(3.8, 11.4, 15.3)
    else:
        for side, sign in ((4.7, 1), (-4.7, -1)):
            shoulder = at(side, 0, 16.6 + bob)
            hand = at(side * 1.12, -sign * stride * 0.8, 10.6 + bob)
            prims.append(limb(shoulder, hand, 1.4, SUIT))
            prims.append(sphere(hand, 1.5, GLOVE))
    return prims, muzzle, fwd


def muzzle_flash(img, cover, centre, fwd, ss=8):
    """A bright star at the gun's muzzle whose long ray points the way of the shot.

    Shooting away from the viewer, the figure hides the part of the flash behind it."""
    w, h = img.size
    layer = Image.new("RGB", (w * ss, h * ss), common.BLACK)
    d = ImageDraw.Draw(layer)
    cx, cy = centre[0] * ss, centre[1] * ss
    # direction on screen of the facing (north is up; the camera squashes north-south)
    dx, dy = fwd[0], -fwd[1] * 0.8
    n = math.hypot(dx, dy) or 1.0
    dx, dy = dx / n, dy / n
    px, py = -dy, dx
    for length, width, colour in ((9.0, 2.6, (255, 150, 0)), (6.5, 1.6, (255, 240, 120)), (4.0, 0.9, (255, 255, 255))):
        tip = (cx + dx * length * ss, cy + dy * length * ss)
        back = (cx - dx * 1.5 * ss, cy - dy * 1.5 * ss)
        side1 = (cx + px * width * ss, cy + py * width * ss)
        side2 = (cx - px * width * ss, cy - py * width * ss)
        d.polygon([tip, side1, back, side2], fill=colour)
    d.ellipse([cx - 2.2 * ss, cy - 2.2 * ss, cx + 2.2 * ss, cy + 2.2 * ss], fill=(255, 255, 210))
    flash = common.downsample(layer, ss)
    if fwd[1] > 0.3:
        keep = 1.0 - cover[..., None]
        flash = common.to_image(common.rgb_array(flash) * keep)
    return common.screen_blend(img, flash)


def make():
    for i, name in enumerate(DIRECTIONS):
        facing = 45 * i
        for suffix, step in (("0", 0), ("1", 1), ("2", -1)):
            prims, _, _ = figure(facing, step)
            common.save(render(prims, origin=ORIGIN), "Player" + name + suffix)
        prims, muzzle, fwd = figure(facing, firing=True)
        img, cover = render(prims, origin=ORIGIN, with_cover=True)
        img = muzzle_flash(img, cover, project(muzzle, (32, 32), ORIGIN), fwd)
        common.save(img, "Player" + name + "Fire")


if __name__ == "__main__":
    make()
