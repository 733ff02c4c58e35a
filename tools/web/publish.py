"""Puts the browser build's folder together from the built program:
    python3 publish.py OUT BUILD ROOT LICENSES [PROGRAM]
(LICENSES: the SDL family's licences, DEPS/licenses; PROGRAM: the program's name in BUILD,
skarrow unless the frame-pacing measure's)

- five packages of the game's files, at /share/skarrow as the installed game keeps them, in
  the order the game needs them: "first" (what the language chooser and the start-up screen
  need: the fonts as the build cut them to the characters the game draws, the touch controls and
  the pointer, the start-up voice and the click), then "opening", "menu", "play" and "music"
  (the parts of system/System.h's GameFiles; see `parts` below), each fetched after the one
  before it;
- every file the page loads named by its content's hash (skarrow.1a2b3c4d5e6f.wasm), listed with
  its size in index.html, so a browser may keep them for good and an update never pairs an old
  program with new data;
- precompressed copies (NAME.br, NAME.gz) beside the files they make notably smaller, for hosts
  that serve them;
- licences/: the game's licence and those of everything it ships (SDL, SDL_ttf, SDL_image,
  SDL_mixer, FreeType, emscripten's runtime and libraries, the fonts).
"""
import glob
import gzip
import hashlib
import json
import os
import shutil
import subprocess
import sys

out, build, root, library_licences = sys.argv[1:5]
program = sys.argv[5] if len(sys.argv) > 5 else 'skarrow'
packager = '/usr/share/emscripten/tools/file_packager.py'
share = '/share/skarrow'
assets = os.path.join(root, 'assets')


def package(name, preloads, excludes=()):
    args = ['python3', packager, os.path.join(out, name + '.data'), '--js-output=' +
            os.path.join(out, name + '.js'), '--no-node', '--exclude', '*.txt', '--exclude', '*.list', '--exclude', '.keep']
    for pattern in excludes:
        args += ['--exclude', pattern]
    args += ['--preload'] + preloads
    result = subprocess.run(args, capture_output=True, text=True)
    if result.returncode != 0:
        sys.exit('web build: packing %s failed:\n%s%s' % (name, result.stdout, result.stderr))


# The game's files in parts, in the order the game needs them (assets/ relative paths): what the
# first screens show and play (the fonts come with them); what the menu's opening begins with
# (the logo's build-up, its tune and voices; the start-up screen waits for it at its end); the
# finished logo and what the menu and its dialogs show and play (the opening holds before frame
# 21 for it); play's pictures, effects and voices and the shop's tune (Start Game and the codes
# wait for them); the other tunes last (the jukebox waits for them).
def files(folder, names, extension):
    return [os.path.join(folder, name + extension) for name in names]


logo = ['LogoAnim%d' % i for i in range(27)]
parts = [
    ('first', sorted(os.path.relpath(path, assets) for path in
                     glob.glob(os.path.join(assets, 'pictures', 'Touch*.png'))) +
     files('pictures', ['BackgroundSmall', 'HandPointer', 'Icon'], '.png') +
     files('sound/Voice', ['ZarnikPresents'], '.mp3') + files('sound/Effect', ['Click'], '.mp3')),
    ('opening', files('pictures', logo[:21], '.png') + files('sound/Music', ['Intro'], '.mp3') +
     files('sound/Effect', ['Intro', 'Error'], '.mp3') +
     files('sound/Voice', ['Vorlaks', '3', 'Skarrow'], '.mp3')),
    ('menu', files('pictures', logo[21:] + ['WebLogo', 'BackgroundBig', 'HiddenPicture'], '.png') +
     files('sound/Music', ['Menu'], '.mp3') + files('sound/Effect', ['Shot'], '.mp3') +
     files('sound/Voice', ['Goodbye'], '.mp3')),
    ('play', files('sound/Music', ['Shop'], '.mp3')),  # and every picture, effect, voice left
    ('music', []),  # every tune left
]
earlier = []
for name, listed in parts:
    for path in listed:
        if not os.path.exists(os.path.join(assets, path)):
            sys.exit('web build: the file %s of the package %s is missing' % (path, name))
    preloads = ['%s/%s@%s/%s' % (assets, path, share, path) for path in listed]
    if name == 'first':
        preloads.insert(0, build + '/fonts@' + share + '/fonts')
    elif name == 'play':
        preloads += ['%s/%s@%s/%s' % (assets, folder, share, folder)
                     for folder in ('pictures', 'sound/Effect', 'sound/Voice')]
    elif name == 'music':
        preloads += ['%s/sound/Music@%s/sound/Music' % (assets, share)]
    package(name, preloads, ['*/' + path for path in earlier])
    earlier += listed

for extension in ('js', 'wasm'):
    shutil.copy(os.path.join(build, program + '.' + extension), os.path.join(out, 'skarrow.' + extension))


def hashed(name):
    """Renames OUT/name to carry its content's hash; the new name."""
    path = os.path.join(out, name)
    with open(path, 'rb') as f:
        digest = hashlib.sha256(f.read()).hexdigest()[:12]
    stem, dot, extension = name.rpartition('.')
    new = '%s.%s.%s' % (stem, digest, extension)
    os.replace(path, os.path.join(out, new))
    return new


def precompress(name):
    """NAME.gz (and NAME.br where brotli is at hand) when they save a twentieth or more; the
    packages' small loaders too, so that the page can ask the host with one of them whether it
    compresses (the smallest file with a gzip copy) instead of with the program's large script."""
    path = os.path.join(out, name)
    with open(path, 'rb') as f:
        data = f.read()
    if len(data) < 4096:
        return
    packed = gzip.compress(data, 9, mtime=0)
    if len(packed) <= 0.95 * len(data):
        with open(path + '.gz', 'wb') as f:
            f.write(packed)
        if shutil.which('brotli'):
            subprocess.run(['brotli', '-q', '11', '-f', '-o', path + '.br', path], check=True)


files = {}
for name in ['skarrow.js', 'skarrow.wasm'] + [part + extension for part, _ in parts
                                              for extension in ('.js', '.data')]:
    new = hashed(name)
    files[name] = {'url': new, 'size': os.path.getsize(os.path.join(out, new))}
    precompress(new)
    # The page asks a host that compresses nothing for the gzip copy, and inflates it itself.
    if os.path.exists(os.path.join(out, new + '.gz')):
        files[name]['gz'] = os.path.getsize(os.path.join(out, new + '.gz'))

# The page's own scripts, named by their content too.
os.makedirs(os.path.join(out, 'page'), exist_ok=True)
page = open(os.path.join(build, program + '.html'), encoding='utf-8').read()
for script in sorted(glob.glob(os.path.join(root, 'tools', 'web', 'page', '*.js'))):
    base = os.path.basename(script)
    shutil.copy(script, os.path.join(out, 'page', base))
    new = hashed(os.path.join('page', base))
    page = page.replace('src="page/%s"' % base, 'src="%s"' % new)
listed = {'files': files,
          'start': ['skarrow.js', 'skarrow.wasm', 'first.js', 'first.data'],
          'parts': [part for part, _ in parts[1:]]}
page = page.replace('@SKARROW_FILES@', json.dumps(listed))

# Installable: the manifest, the game's icons, and the service worker keeping this version.
os.makedirs(os.path.join(out, 'icons'), exist_ok=True)
for size in (32, 128, 256, 512):
    shutil.copy(os.path.join(assets, 'desktop', 'icons', 'skarrow-%d.png' % size),
                os.path.join(out, 'icons'))
# The manifest names the release the build was made for (NEWS's newest, in the build's cache).
with open(os.path.join(root, 'tools', 'web', 'manifest.webmanifest'), encoding='utf-8') as f:
    manifest = json.load(f)
with open(os.path.join(build, 'CMakeCache.txt'), encoding='utf-8') as f:
    manifest['version'] = next(line.split('=', 1)[1].strip() for line in f
                               if line.startswith('SKARROW_RELEASE:'))
with open(os.path.join(out, 'manifest.webmanifest'), 'w', encoding='utf-8') as f:
    json.dump(manifest, f, indent=2, ensure_ascii=False)
    f.write('\n')
kept = ['./', 'manifest.webmanifest'] + ['icons/skarrow-%d.png' % size for size in (32, 128, 256, 512)]
kept += [f['url'] for f in files.values()] + sorted(
    'page/' + n for n in os.listdir(os.path.join(out, 'page')))
# The page names its version, so that the worker keeps a page of its own version only.
version = hashlib.sha256((page + json.dumps(kept)).encode()).hexdigest()[:12]
page = page.replace('<meta charset="utf-8">', '<meta charset="utf-8">\n<meta name="skarrow-version" '
                    'content="%s">' % version, 1)
if version not in page:
    sys.exit('web build: the page has no <meta charset="utf-8"> to put its version after')
with open(os.path.join(out, 'index.html'), 'w', encoding='utf-8') as f:
    f.write(page)
worker = open(os.path.join(root, 'tools', 'web', 'service-worker.js'), encoding='utf-8').read()
packed = sorted(f['url'] for f in files.values() if 'gz' in f)
worker = worker.replace('@SKARROW_VERSION@', version).replace('@SKARROW_KEPT@', json.dumps(kept))
worker = worker.replace('@SKARROW_PACKED@', json.dumps(packed))
with open(os.path.join(out, 'service-worker.js'), 'w', encoding='utf-8') as f:
    f.write(worker)

# Licences.
licences = os.path.join(out, 'licences')
shutil.rmtree(licences, ignore_errors=True)
os.makedirs(licences)
shutil.copy(os.path.join(root, 'LICENSE'), os.path.join(licences, 'Skarrow-LICENSE.txt'))
for text in glob.glob(os.path.join(assets, 'fonts', '*.txt')):
    shutil.copy(text, os.path.join(licences, 'fonts-' + os.path.basename(text)))
# The libraries' licences and the notices of the code bundled into them, as tools/sdl-family.sh
# kept them from the very source packages the libraries were built from.
for text in sorted(glob.glob(os.path.join(library_licences, '*.txt'))):
    shutil.copy(text, os.path.join(licences, os.path.basename(text)))
if not glob.glob(os.path.join(library_licences, 'SDL2.txt')):
    sys.exit('web build: no licences of the SDL family in %s' % library_licences)
# emscripten's runtime, its C and C++ libraries (musl, libc++, libc++abi, compiler-rt) as
# Debian's copyright file lists them.
shutil.copy('/usr/share/doc/emscripten/copyright', os.path.join(licences, 'emscripten-copyright.txt'))
