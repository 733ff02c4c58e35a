"""The desktop's icons of the game at the sizes menus and launchers ask for, the same Vorlak in
its green frame as the window's icon, into assets/desktop/icons/skarrow-<size>.png."""
import common
from ui import icon

SIZES = (16, 22, 24, 32, 48, 64, 128, 256, 512)


def make():
    for px in SIZES:
        common.save(icon(px), "skarrow-%d" % px, folder=common.DESKTOP_ICONS)


if __name__ == "__main__":
    make()
