"""Cuts the game's fonts to the characters it can draw:
    python3 subset_fonts.py FONTS OUT -- PROGRAM...
runs PROGRAM (the built DrawnCharacters, behind the build's emulator when the build is for
another system), which prints those characters one hexadecimal code point a line, and writes each
FONTS/*.ttf cut to them into OUT, with the fonts' licence texts beside them. The cut keeps every
glyph those characters reach through the fonts' own substitutions, the hinting, the kerning and the
names, so a text draws to the pixel as it does with the whole font.
"""
import glob
import logging
import os
import shutil
import subprocess
import sys

from fontTools import subset

logging.getLogger("fontTools").setLevel(logging.ERROR)

fonts, out = sys.argv[1], sys.argv[2]
program = sys.argv[sys.argv.index('--') + 1:]
listed = subprocess.run(program, check=True, capture_output=True).stdout.decode('ascii')
codes = sorted({int(line, 16) for line in listed.split()})
if len(codes) < 200:
    sys.exit('fonts: %s printed only %d characters' % (' '.join(program), len(codes)))

os.makedirs(out, exist_ok=True)
for font in sorted(glob.glob(os.path.join(fonts, '*.ttf'))):
    options = subset.Options()
    options.layout_features = ['*']
    options.name_IDs = ['*']
    options.name_languages = ['*']
    options.name_legacy = True
    options.notdef_outline = True
    options.glyph_names = True
    options.legacy_kern = True
    options.hinting = True
    options.recalc_bounds = False
    options.recalc_timestamp = False
    cut = subset.load_font(font, options)
    subsetter = subset.Subsetter(options)
    subsetter.populate(unicodes=codes)
    subsetter.subset(cut)
    target = os.path.join(out, os.path.basename(font))
    subset.save_font(cut, target + '.part', options)
    os.replace(target + '.part', target)
for text in glob.glob(os.path.join(fonts, '*.txt')):
    shutil.copy(text, out)
with open(os.path.join(out, 'characters.list'), 'w', encoding='ascii') as f:
    f.write(''.join('%X\n' % code for code in codes))
