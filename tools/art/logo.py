"""The 27 frames of the title logo (LogoAnim0 ... LogoAnim26).

Frames 0..20 grow from the top-left corner of the menu and build the title:
  0      "Zarnik's" and the title as unlit neon tubes (held 2 s with the intro music)
  1..10  the letters of "VIZUDUD! IZI" light up one by one, the newest white-hot
  11     a laser line draws itself under the title
  12..14 a Vorlak creeps in from the right; its three eyes light up in 14
  15..18 "SKARROW" wipes in under the line and flares up
  19, 20 a shine sweeps across the title; a sparkle on the "!"
Frames 21..25 are the full 1024 x 768 title screen with the reflection arriving (21..23),
finished (24) and brighter (25); frame 26 is the lower half of frame 24.
"""
import numpy as np
from PIL import Image, ImageDraw, ImageFilter

import common
from catalogue import logo_size
from vorlak import vorlak

W, H = 882, 292                      # the largest of the growing frames
TITLE = "VIZUDUD! IZI"
TITLE_PX, STRETCH = 110, 1.6         # font size, then stretched upwards like an arcade title
TITLE_X, TITLE_TOP = 54, 44          # where the lettering starts
LINE_Y = 204                         # the laser line under the title
SUB_TOP = 222
FLOOR = 292                          # the mirror line of the reflection


def blur(a, r):
    img = Image.fromarray(np.clip(a * 255, 0, 255).astype(np.uint8), "L")
    return np.asarray(img.filter(ImageFilter.GaussianBlur(r)), np.float32) / 255.0


def dilate(a, r):
    img = Image.fromarray(np.clip(a * 255, 0, 255).astype(np.uint8), "L")
    return np.asarray(img.filter(ImageFilter.MaxFilter(2 * r + 1)), np.float32) / 255.0


def glyph_masks():
    """One mask per visible character of the title (float h x w), stretched vertically."""
    f = common.font("HeavyItalic", TITLE_PX)
    masks = []
    for i, ch in enumerate(TITLE):
        if ch == " ":
            continue
        x = f.getlength(TITLE[:i])
        small = Image.new("L", (W, TITLE_PX + 20), 0)
        ImageDraw.Draw(small).text((TITLE_X + x, 0), ch, font=f, fill=255)
        top = f.getbbox(TITLE)[1]
        small = small.crop((0, top, W, TITLE_PX + 20))
        tall = small.resize((W, int(small.height * STRETCH)), Image.BICUBIC)
        m = Image.new("L", (W, H), 0)
        m.paste(tall, (0, TITLE_TOP))
        masks.append(np.asarray(m, np.float32) / 255.0)
    return masks


def vertical_ramp(stops, top, bottom):
    """H x 1 x 3 colour ramp between rows top and bottom through (t, colour) stops."""
    rows = np.arange(H, dtype=np.float32)
    t = np.clip((rows - top) / (bottom - top), 0, 1)
    ts = [s[0] for s in stops]
    out = np.stack([np.interp(t, ts, [s[1][c] for s in stops]) for c in range(3)], axis=-1)
    return out[:, None, :]


CHROME = vertical_ramp([(0.0, (255, 255, 255)), (0.47, (110, 255, 110)), (0.5, (0, 110, 0)),
                        (0.8, (0, 215, 40)), (1.0, (120, 255, 220))], TITLE_TOP + 6, TITLE_TOP + 130)
SUB_CHROME = vertical_ramp([(0.0, (220, 255, 255)), (0.5, (0, 192, 192)), (1.0, (0, 120, 140))],
                           SUB_TOP + 8, SUB_TOP + 56)


class Title:
    """All layers of the logo, built once, mixed per frame."""

    def __init__(self):
        self.glyphs = glyph_masks()
        self.rings = [np.clip(dilate(m, 3) - m, 0, 1) for m in self.glyphs]
        self.shadows = [np.clip(dilate(m, 7), 0, 1) for m in self.glyphs]
        f = common.font("HeavyItalic", 24)
        pre = Image.new("L", (W, H), 0)
        ImageDraw.Draw(pre).text((TITLE_X + 6, 8), "Zarnik’s", font=f, fill=255)
        self.pre = np.asarray(pre, np.float32) / 255.0
        sub = Image.new("L", (W, H), 0)
        sf = common.font("HeavyItalic", 54)
        text = "SKARROW"
        track = 20
        width = sum(sf.getlength(c) for c in text) + track * (len(text) - 1)
        x = TITLE_X + 330 - width / 2
        d = ImageDraw.Draw(sub)
        for c in text:
            d.text((x, SUB_TOP), c, font=sf, fill=255)
            x += sf.getlength(c) + track
        self.sub = np.asarray(sub, np.float32) / 255.0
        cols = np.nonzero(self.sub.max(axis=0) > 0)[0]
        self.sub_x0, self.sub_x1 = cols[0], cols[-1] + 1
        self.bang = self.glyphs[6]                 # the "!"

    def letters(self, lit, hot=-1, brightness=1.0):
        """lit: how far each glyph is lit (0 unlit tube .. 1 lit); hot: the glyph flashing white."""
        fill = np.zeros((H, W, 3), np.float32)
        light = np.zeros((H, W), np.float32)
        for i, (m, ring, shadow) in enumerate(zip(self.glyphs, self.rings, self.shadows)):
            k = lit[i]
            fill *= (1 - shadow)[..., None]      # each letter's dark edge covers the one before
            ghost = np.array([0, 40, 10]) * m[..., None] + np.array([0, 95, 40]) * ring[..., None]
            chrome = CHROME * brightness * m[..., None] + np.array([170, 255, 235]) * ring[..., None]
            part = ghost * (1 - k) + chrome * k
            if i == hot:
                part = part * 0.4 + np.array([255, 255, 255]) * np.maximum(m, ring)[..., None] * 0.6
            fill += part
            light += np.maximum(m * 0.5, ring) * k + (np.maximum(m, ring) if i == hot else 0)
        glow = blur(light, 12)[..., None] * np.array([0, 255, 60]) * 1.3 * brightness
        glow += blur(light, 4)[..., None] * np.array([60, 255, 120]) * 0.6 * brightness
        return fill, glow

    def prefix(self, k=1.0):
        return self.pre[..., None] * np.array(common.YELLOW) * k + blur(self.pre, 5)[..., None] * np.array(
            [255, 160, 0]) * 0.8 * k

    def laser(self, reach, brightness=1.0):
        """The line under the title, drawn from the left up to the fraction reach."""
        a = np.zeros((H, W), np.float32)
        x0, x1 = TITLE_X - 10, TITLE_X + 10 + int((690 - 20) * reach)
        a[LINE_Y:LINE_Y + 3, x0:x1] = 1.0
        core = a[..., None] * np.array([230, 255, 255])
        glow = blur(a, 5)[..., None] * np.array([0, 255, 200]) * 3.0 + blur(a, 14)[..., None] * np.array(
            [0, 200, 120]) * 3.0
        return (core + glow) * brightness

    def subtitle(self, reach, brightness=1.0):
        edge = self.sub_x0 + (self.sub_x1 - self.sub_x0) * reach
        cols = np.clip((edge - np.arange(W)) / 24.0, 0, 1)[None, :]
        m = self.sub * cols
        ring = np.clip(dilate(m, 2) - m, 0, 1)
        fill = SUB_CHROME * m[..., None] + np.array([0, 80, 90]) * ring[..., None]
        glow = blur(np.maximum(m, ring), 9)[..., None] * np.array([0, 200, 220]) * 1.4
        return (fill + glow) * brightness

    def shine(self, centre):
        """A slanted white band over the lettering at column centre."""
        y, x = np.mgrid[0:H, 0:W].astype(np.float32)
        band = np.clip(1 - np.abs(x + (y - 120) * 0.35 - centre) / 40.0, 0, 1) ** 0.7
        mask = np.maximum.reduce(self.glyphs)
        return (band * mask)[..., None] * np.array([255, 255, 255]) * 1.2

    def sparkle(self, size=1.0):
        ys, xs = np.nonzero(self.bang > 0.5)
        top = ys.min()
        cx, cy = xs[ys < top + 12].mean(), top + 8
        y, x = np.mgrid[0:H, 0:W].astype(np.float32)
        dx, dy = np.abs(x - cx), np.abs(y - cy)
        star = np.clip(1 - dx / (70 * size), 0, 1) ** 2 * np.clip(1 - dy / 3.0, 0, 1) * 1.6
        star += np.clip(1 - dy / (70 * size), 0, 1) ** 2 * np.clip(1 - dx / 3.0, 0, 1) * 1.6
        star += np.clip(1 - np.hypot(dx, dy) / (14 * size), 0, 1) * 2.0
        return star[..., None] * np.array([255, 255, 255])


def creature(scale, eyes_lit, x_centre):
    """The Vorlak at the title's right, on an H x W layer, with a red glow."""
    px = int(140 * scale) // 2 * 2
    eye = (255, 235, 40) if eyes_lit else (110, 70, 0)
    img = vorlak(px, 0.7 if eyes_lit else 0.2, 0.4, ss=4, eye=eye)
    layer = np.zeros((H, W, 3), np.float32)
    x0, y0 = int(x_centre - px / 2), int(TITLE_TOP + 66 - px / 2)
    arr = common.rgb_array(img)
    layer[y0:y0 + px, x0:x0 + min(px, W - x0)] = arr[:, :min(px, W - x0)]
    body = layer.max(axis=2) / 255.0
    glow = blur(body, 14)[..., None] * np.array([255, 0, 80]) * (1.2 if eyes_lit else 0.5)
    return layer + glow


def compose(*layers):
    return sum(layers[1:], layers[0])


def grown_frames(t):
    n_glyphs = len(t.glyphs)
    frames = []
    # 0: the dark tubes
    fill, glow = t.letters([0.0] * n_glyphs)
    frames.append(compose(fill, glow, t.prefix(0.8)))
    # 1..10: the letters light up
    for f in range(1, 11):
        count = round(f * n_glyphs / 10)
        lit = [1.0 if i < count - 1 else (0.7 if i == count - 1 else 0.0) for i in range(n_glyphs)]
        fill, glow = t.letters(lit, hot=count - 1 if f < 10 else -1)
        frames.append(compose(fill, glow, t.prefix()))
    full_fill, full_glow = t.letters([1.0] * n_glyphs)
    base = compose(full_fill, full_glow, t.prefix())
    # 11: the laser line
    frames.append(base + t.laser(1.0, 1.3))
    line = t.laser(1.0)
    # 12..14: the Vorlak creeps in
    for scale, lit, xc in ((0.75, False, 818), (0.88, False, 812), (1.0, True, 806)):
        frames.append(base + line + creature(scale, lit, xc))
    beast = creature(1.0, True, 806)
    head = base + line + beast
    # 15..18: the subtitle wipes in and flares
    for reach, k in ((0.35, 0.5), (0.7, 0.8), (1.0, 0.9), (1.0, 1.35)):
        frames.append(head + t.subtitle(reach, k))
    finished = head + t.subtitle(1.0)
    frames.append(finished + t.shine(380))
    frames.append(finished + t.sparkle())
    return frames, finished


def floor_grid():
    """A dark perspective grid on the floor below the logo (1024 x 768 intensity, 0..1)."""
    ss = 2
    img = Image.new("L", (1024 * ss, 768 * ss), 0)
    d = ImageDraw.Draw(img)
    depth = 768 - FLOOR
    for k in range(40):
        y = FLOOR + depth / (1 + 0.55 * k)
        d.line([(0, y * ss), (1024 * ss, y * ss)], fill=255, width=ss)
    for i in range(-30, 31):
        d.line([(512 * ss, FLOOR * ss), ((512 + i * 120) * ss, 768 * ss)], fill=255, width=ss)
    grid = np.asarray(img.resize((1024, 768), Image.BOX), np.float32) / 255.0
    rows = np.clip((np.arange(768, dtype=np.float32) - FLOOR) / depth, 0, 1) ** 1.3
    return grid * rows[:, None]


GRID = None


def title_screen(logo, reflection_k, brightness=1.0):
    """Full 1024 x 768: the logo at the top left and its reflection fading below the floor line."""
    screen = np.zeros((768, 1024, 3), np.float32)
    screen[:H, :W] = logo * brightness
    mirrored = logo[::-1]
    fade = np.clip(1 - np.arange(H, dtype=np.float32) / 150.0, 0, 1) ** 1.6 * 0.2 * reflection_k
    refl = mirrored * fade[:, None, None]
    refl_img = common.to_image(refl).filter(ImageFilter.GaussianBlur(2.5))
    refl = common.rgb_array(refl_img) * np.array([0.75, 1.0, 0.95])
    screen[FLOOR:FLOOR + H, :W] += refl
    floor = np.zeros((768, 1024), np.float32)
    floor[FLOOR, 20:1004] = 1.0
    xs = np.arange(1024, dtype=np.float32)
    floor *= np.clip(1 - np.abs(xs - 441) / 480.0, 0, 1)[None, :]
    screen += blur(floor, 2)[..., None] * np.array([0, 160, 90]) * 2.0 * reflection_k
    global GRID
    if GRID is None:
        GRID = floor_grid()
    screen += GRID[..., None] * np.array([0, 70, 30]) * reflection_k
    return screen


def to_frame(arr, n):
    w, h = logo_size(n)
    return common.to_image(arr[:h, :w])


def make():
    t = Title()
    frames, settled = grown_frames(t)
    for n, arr in enumerate(frames):
        common.save(to_frame(arr, n), "LogoAnim%d" % n)
    for n, k in ((21, 0.33), (22, 0.66), (23, 1.0)):
        common.save(to_frame(title_screen(settled, k), n), "LogoAnim%d" % n)
    final = title_screen(settled, 1.0)
    common.save(to_frame(final, 24), "LogoAnim24")
    brighter = title_screen(settled, 1.0, 1.3)
    common.save(to_frame(brighter, 25), "LogoAnim25")
    common.save(common.to_image(final[384:768]), "LogoAnim26")


if __name__ == "__main__":
    make()
