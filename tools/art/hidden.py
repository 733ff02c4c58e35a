"""The hidden picture (1024 x 768): the hero faces a giant Vorlak on a green starburst."""
import numpy as np
from PIL import Image, ImageDraw

import common
import player
from raytrace import project, render
from vorlak import vorlak

W, H = 1024, 768
CENTRE = (600, 360)


def starburst():
    y, x = np.mgrid[0:H, 0:W].astype(np.float32)
    a = np.arctan2(y - CENTRE[1], x - CENTRE[0])
    r = np.hypot(x - CENTRE[0], y - CENTRE[1])
    rays = (np.sin(a * 16) > 0).astype(np.float32)
    fade = np.clip(1 - r / 820.0, 0, 1)
    arr = (rays * 0.55 + 0.25)[..., None] * np.array([0, 90, 20]) * fade[..., None]
    arr += np.clip(1 - r / 330.0, 0, 1)[..., None] ** 2 * np.array([40, 160, 60])
    return arr


def paste_lit(canvas, img, x, y, solid=None):
    """Pastes a picture drawn on black: its black stays see-through, except inside solid (h x w)."""
    arr = common.rgb_array(img)
    h, w, _ = arr.shape
    region = canvas[y:y + h, x:x + w]
    lum = arr.max(axis=2, keepdims=True) / 255.0
    cover = np.clip(lum * 6, 0, 1)
    if solid is not None:
        cover = np.maximum(cover, solid[..., None])
    canvas[y:y + h, x:x + w] = region * (1 - cover) + arr * cover


def text_layer(text, font_name, px, centre_x, top, colour, glow_colour):
    img = Image.new("RGB", (W, H), common.BLACK)
    d = ImageDraw.Draw(img)
    f = common.font(font_name, px)
    width = d.textlength(text, font=f)
    d.text((centre_x - width / 2 + 5, top + 5), text, font=f, fill=(0, 40, 0))
    glow = Image.new("RGB", (W, H), common.BLACK)
    ImageDraw.Draw(glow).text((centre_x - width / 2, top), text, font=f, fill=glow_colour)
    d.text((centre_x - width / 2, top), text, font=f, fill=colour)
    return common.rgb_array(common.glow(glow, 10, 1.0)) * 0.6 + common.rgb_array(img)


def make():
    canvas = starburst()
    beast = vorlak(470, 1.0, 0.6, ss=2)
    body = (common.radial((470, 470), (235, 257), 150) < 1).astype(np.float32)
    paste_lit(canvas, beast, CENTRE[0] - 235, CENTRE[1] - 225, body)
    prims, muzzle, fwd = player.figure(45, firing=True)
    hero, cover = render(prims, size=(260, 260), origin=player.ORIGIN, ss=2, with_cover=True, zoom=7.5)
    paste_lit(canvas, hero, 40, 470)
    # the shot: a red ray from the gun to the beast
    ray = Image.new("L", (W, H), 0)
    d = ImageDraw.Draw(ray)
    mx, my = project(muzzle, (260, 260), player.ORIGIN, zoom=7.5)
    sx, sy = 40 + mx, 470 + my
    d.line([(sx, sy), (CENTRE[0] - 120, CENTRE[1] + 60)], fill=255, width=6)
    ray_arr = np.asarray(ray, np.float32)[..., None] / 255.0
    canvas = canvas * (1 - ray_arr) + ray_arr * np.array([255, 40, 40])
    canvas += common.rgb_array(common.glow(common.to_image(ray_arr * np.array([255, 0, 0])), 8, 1.0)) * 0.5
    canvas += text_layer("YOU FOUND ME!", "Title", 96, W / 2, 14, common.GREEN, (0, 255, 0))
    canvas += text_layer("Thanks, tester!", "HeavyItalic", 40, 740, 690, common.YELLOW, (255, 160, 0))
    common.save(common.to_image(canvas), "HiddenPicture")


if __name__ == "__main__":
    make()
