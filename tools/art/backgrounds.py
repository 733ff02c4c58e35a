"""Dialog backgrounds and the status panel: calm green textures that keep text readable."""
import numpy as np

import common


def bevel(arr, width, light, dark):
    """Raises the picture's edge: lighter top and left, darker bottom and right."""
    h, w, _ = arr.shape
    for i in range(width):
        k = 1.0 - i / width
        arr[i, i:w - i] += light * k
        arr[i:h - i, i] += light * k
        arr[h - 1 - i, i:w - i] -= dark * k
        arr[i:h - i, w - 1 - i] -= dark * k
    return arr


def marble(size, seed, base, swing, cells):
    """A soft, veined green texture: base colour +- swing."""
    rng = np.random.default_rng(seed)
    noise = common.fractal_noise(size, rng, cells)
    veins = np.abs(np.sin(common.fractal_noise(size, rng, cells) * 9.0))
    t = 0.85 * noise + 0.15 * (1 - veins) ** 3
    t = (t - t.mean()) / (t.std() * 3 + 1e-6)
    base = np.asarray(base, np.float32)
    swing = np.asarray(swing, np.float32)
    return base + t[..., None] * swing


def vignette(arr, strength):
    h, w, _ = arr.shape
    r = common.radial((w, h), (w / 2, h / 2), np.hypot(w, h) / 2)
    return arr * (1 - strength * r ** 2)[..., None]


def dialog(size, seed):
    cells = tuple(c * size[0] // 256 for c in (64, 32, 16, 8)) + (4, 2)
    arr = marble(size, seed, (6, 100, 10), (8, 32, 8), cells)
    arr = vignette(arr, 0.35)
    arr = bevel(arr, 4, np.array([20, 60, 20]), np.array([0, 55, 0]))
    return common.to_image(arr)


def status_panel():
    size = (1024, 128)
    arr = marble(size, 7, (0, 112, 4), (4, 18, 4), (128, 64, 32, 16, 8, 4))
    rows = np.random.default_rng(8).random(128)                      # brushed metal: row streaks
    rows = np.convolve(rows, np.ones(3) / 3, mode="same")
    arr += (rows[:, None, None] - 0.5) * np.array([0, 10, 0])
    arr = bevel(arr, 3, np.array([30, 70, 30]), np.array([0, 60, 0]))
    arr[3:5, :] += np.array([10, 30, 10])                              # a thin lit rim at the top
    return common.to_image(arr)


def make():
    common.save(dialog((256, 192), 11), "BackgroundSmall")
    common.save(dialog((512, 384), 12), "BackgroundBig")
    common.save(status_panel(), "StatusPanel")


if __name__ == "__main__":
    make()
