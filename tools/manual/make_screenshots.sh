#!/bin/sh
# Remakes the manual's screenshots (docs/manual/screens/) with the project's screenshot tool, in
# each language of src/text/languages.tsv: the menu and a section in play whole, the dialogs cut to their own
# 512 x 384 (the code entry with the menu's message line under it). Usage: make_screenshots.sh [build]
set -e
. "$(dirname "$0")/../screenshots/shoot.sh"
mkdir -p "$root/docs/manual/screens"
/usr/bin/python3 - "$shots" "$root/docs/manual/screens" "$root/src/text/languages.tsv" <<'PY'
import glob, os, sys
from PIL import Image
shots, out, table = sys.argv[1:]
codes = [line.split("\t")[0] for line in open(table, encoding="utf-8") if line.strip() and not line.startswith("#")]
dialog = (256, 192, 768, 576)
# The tool's shot, the manual's name for it, and the part kept.
wanted = {"menu": ("menu", None), "play": ("playfield", None), "shop": ("shop", dialog),
          "settings": ("settings", dialog), "manual": ("manual", dialog),
          "best-players": ("best", dialog), "code-entry": ("code", (256, 384, 768, 768))}
for language in codes:
    for name, (kept, box) in wanted.items():
        found = glob.glob(os.path.join(shots, f"{language}-[0-9][0-9]-{name}.png"))
        if len(found) != 1:
            sys.exit(f"no single screenshot {language} {name}")
        picture = Image.open(found[0]).convert("RGB")
        if box:
            picture = picture.crop(box)
        target = os.path.join(out, f"{language}-{kept}.png")
        picture.save(target, optimize=True)
        print(os.path.relpath(target))
PY
