"""A tiny orthographic ray tracer of shaded ellipsoids, for sprites seen from above at an angle.

World axes: x east, y north, z up. The camera looks north and down at ELEVATION degrees,
so a figure shows its top and its south side, as on the playfield.
"""
import math

import numpy as np
from PIL import Image

ELEVATION = math.radians(35.0)
VIEW = np.array([0.0, math.cos(ELEVATION), -math.sin(ELEVATION)])   # ray direction
UP = np.array([0.0, math.sin(ELEVATION), math.cos(ELEVATION)])      # screen up
RIGHT = np.array([1.0, 0.0, 0.0])
LIGHT = np.array([-0.45, -0.55, 0.70]) / np.linalg.norm([-0.45, -0.55, 0.70])


class Ellipsoid:
    def __init__(self, centre, axes, colour, shine=0.25, glow=0.0):
        self.centre = np.asarray(centre, float)
        self.axes = np.asarray(axes, float)          # columns are the semi-axis vectors
        self.inv = np.linalg.inv(self.axes)
        self.colour = np.asarray(colour, float) / 255.0
        self.shine = shine
        self.glow = glow


def sphere(centre, r, colour, **kw):
    return Ellipsoid(centre, np.eye(3) * r, colour, **kw)


def oriented(centre, length_dir, a, b, c, colour, up=(0, 0, 1), **kw):
    """Ellipsoid with semi-axis a along length_dir, b across it, c roughly along up."""
    u = np.asarray(length_dir, float)
    u /= np.linalg.norm(u)
    up = np.asarray(up, float)
    v = np.cross(up, u)
    if np.linalg.norm(v) < 1e-6:
        v = np.cross([0, 1, 0], u)
    v /= np.linalg.norm(v)
    w = np.cross(u, v)
    return Ellipsoid(centre, np.column_stack([u * a, v * b, w * c]), colour, **kw)


def limb(a, b, r, colour, **kw):
    """An ellipsoid stretched from point a to point b with thickness r."""
    a, b = np.asarray(a, float), np.asarray(b, float)
    half = np.linalg.norm(b - a) / 2 + r * 0.6
    return oriented((a + b) / 2, b - a, half, r, r, colour, **kw)


def project(p, size, origin, zoom=1.0):
    """Screen position (x, y) in pixels of a world point, for a picture of the given size."""
    p = np.asarray(p, float)
    return (size[0] / 2 + (p @ RIGHT - origin[0]) * zoom, size[1] / 2 - (p @ UP - origin[1]) * zoom)


def render(prims, size=(32, 32), origin=(0.0, 10.0), ss=8, with_cover=False, zoom=1.0):
    """Renders the ellipsoids; origin is the world screen-coordinate seen at the picture centre.

    zoom enlarges the world; with_cover also returns the fraction of every pixel that the shapes
    cover (h x w array)."""
    w, h = size[0] * ss, size[1] * ss
    ys, xs = np.mgrid[0:h, 0:w].astype(float)
    sx = ((xs + 0.5) / ss - size[0] / 2) / zoom + origin[0]
    sy = (size[1] / 2 - (ys + 0.5) / ss) / zoom + origin[1]
    rays = sx[..., None] * RIGHT + sy[..., None] * UP - 200.0 * VIEW
    best_t = np.full((h, w), np.inf)
    out = np.zeros((h, w, 3))
    for prim in prims:
        o = (rays - prim.centre) @ prim.inv.T
        d = prim.inv @ VIEW
        a = d @ d
        b = o @ d
        c = np.einsum("ijk,ijk->ij", o, o) - 1.0
        disc = b * b - a * c
        hit = disc > 0
        t = np.where(hit, (-b - np.sqrt(np.maximum(disc, 0))) / a, np.inf)
        nearer = hit & (t < best_t)
        if not nearer.any():
            continue
        local = o[nearer] + t[nearer, None] * d
        n = local @ prim.inv
        n /= np.linalg.norm(n, axis=1, keepdims=True)
        diffuse = np.clip(n @ LIGHT, 0, 1)
        half = LIGHT - VIEW
        half /= np.linalg.norm(half)
        spec = np.clip(n @ half, 0, 1) ** 24 * prim.shine
        rim = (1 - np.abs(n @ VIEW)) ** 3 * 0.25
        shade = 0.38 + 0.72 * diffuse + prim.glow
        colour = prim.colour * shade[:, None] + (spec + rim)[:, None]
        out[nearer] = colour
        best_t[nearer] = t[nearer]
    img = Image.fromarray((np.clip(out, 0, 1) * 255 + 0.5).astype(np.uint8), "RGB")
    img = img.resize(size, Image.BOX)
    if not with_cover:
        return img
    cover = np.isfinite(best_t).reshape(size[1], ss, size[0], ss).mean(axis=(1, 3))
    return img, cover
