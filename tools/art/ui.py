"""Small pictures of the program frame: the menu's web logo, the hand pointer, the window icon."""
import numpy as np
from PIL import Image, ImageDraw

import common
from vorlak import vorlak

HOT_SPOT = (12, 1)       # the fingertip of the hand pointer


def web_logo():
    img = Image.new("RGB", (122, 37), common.BLACK)
    img.paste(vorlak(32, 0.6, 0.3), (0, 3))
    d = ImageDraw.Draw(img)
    big = common.font("HeavyItalic", 21)
    small = common.font("HeavyItalic", 12)
    d.text((35, 0), "skarrow", font=big, fill=common.GREEN)
    d.line([(36, 24), (119, 24)], fill=common.DARK_GREEN, width=1)
    d.text((40, 23), ".example.org", font=small, fill=common.CYAN)
    return light_on_clear(common.glow(img, 2, 0.35))


def light_on_clear(img):
    """Turns black into transparency, so the logo's light lies on whatever is behind it (the
    title's reflection on the menu) instead of in a black box."""
    rgb = common.rgb_array(img) / 255.0
    alpha = np.clip(rgb.max(axis=2) * 2.5, 0.0, 1.0)
    colour = rgb / np.maximum(alpha, 1e-6)[..., None]
    rgba = np.dstack([np.clip(colour, 0, 1) * 255.0, alpha * 255.0])
    return Image.fromarray(np.clip(rgba + 0.5, 0, 255).astype(np.uint8), "RGBA")


def hand_masks(ss=8):
    """Masks (outline, fill) of a pointing hand, index finger up, tip at HOT_SPOT."""
    outline = Image.new("L", (32 * ss, 32 * ss), 0)
    fill = Image.new("L", (32 * ss, 32 * ss), 0)

    def shapes(draw, grow, value):
        def rr(x0, y0, x1, y1, r):
            draw.rounded_rectangle([(x0 - grow) * ss, (y0 - grow) * ss, (x1 + grow) * ss, (y1 + grow) * ss],
                                   radius=(r + grow) * ss, fill=value)
        rr(9.6, 1.6, 14.4, 17, 2.4)                          # index finger
        for x0, top in ((14.2, 10.6), (17.8, 11.6), (21.4, 12.8)):
            rr(x0, top, x0 + 3.8, top + 8, 1.9)             # folded fingers
        rr(8.4, 14, 25.2, 27, 4)                             # palm
        draw.polygon([((3.2 - grow) * ss, (15.5 - grow) * ss), ((6.4 + grow) * ss, (13.8 - grow) * ss),
                      ((11 + grow) * ss, (20 - grow) * ss), ((9.5 + grow) * ss, (24 + grow) * ss)], fill=value)
        rr(10, 26, 24, 31, 1.2)                              # cuff

    shapes(ImageDraw.Draw(outline), 1.1, 255)
    shapes(ImageDraw.Draw(fill), 0.0, 255)
    return outline.resize((32, 32), Image.BOX), fill.resize((32, 32), Image.BOX)


def hand_pointer():
    outline, fill = hand_masks()
    f = np.asarray(fill, np.float32)[..., None] / 255.0
    rgb = f * np.array([255, 255, 255]) + (1 - f) * np.array([0, 0, 0])
    # shade the lower right of the white glove a little for shape
    y, x = np.mgrid[0:32, 0:32]
    rgb *= (1 - 0.18 * np.clip((x + y - 30) / 24.0, 0, 1))[..., None]
    for x, y0, y1 in ((17, 12, 17), (21, 13, 18)):                # creases between folded fingers
        rgb[y0:y1, x] *= 0.45
    rgba = np.dstack([rgb, np.asarray(outline, np.float32)])
    return Image.fromarray(np.clip(rgba + 0.5, 0, 255).astype(np.uint8), "RGBA")


def icon(px=64):
    """The window's and the desktop's icon, px pixels square: a Vorlak in a green rounded frame
    on black, the corners clear. Every size is drawn afresh rather than shrunk, so the frame
    stays a whole pixel wide on the smallest."""
    ss = 4
    k = px / 64.0
    n = px * ss
    shape = Image.new("L", (n, n), 0)
    ImageDraw.Draw(shape).rounded_rectangle([0, 0, n - 1, n - 1], radius=round(12 * k * ss), fill=255)
    ring = Image.new("L", (n, n), 0)
    inset = round(2 * k * ss)
    ImageDraw.Draw(ring).rounded_rectangle([inset, inset, n - 1 - inset, n - 1 - inset],
                                           radius=round(10 * k * ss), outline=255,
                                           width=max(ss, round(3 * k * ss)))
    alpha = shape.resize((px, px), Image.BOX)
    ring = np.asarray(ring.resize((px, px), Image.BOX), np.float32)[..., None] / 255.0
    size = round(56 * k)
    top, left = round(5 * k), round(4 * k)
    body = common.rgb_array(vorlak(size, 0.7, 0.3))
    rgb = np.zeros((px, px, 3), np.float32)
    rgb[top:top + size, left:left + size] = body
    rgb = rgb * (1 - ring) + ring * np.array(common.GREEN)
    img = common.glow(common.to_image(rgb), 2 * k, 0.3)
    img.putalpha(alpha)
    return img


def make():
    common.save(web_logo(), "WebLogo")
    common.save(hand_pointer(), "HandPointer")
    common.save(icon(), "Icon")


if __name__ == "__main__":
    make()
