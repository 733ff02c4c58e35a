#!/usr/bin/env python3
"""Makes the zip files a player might be handed instead of exported records: bombs that claim or
unpack to gigabytes, entries sharing one stream, zip64, a zip cut short, a self-extracting one,
a desktop game's whole Data folder, names that are no records or hard to show, hostile replays. Small files only:
a bomb is a few MB of deflated zeros. Zips are put together by hand here, as an attacker would,
because a zip tool writes only honest ones.

    hostile-zips.py FOLDER RECORDS_JSON   (RECORDS_JSON: {"Settings": base64, ...,
                                           "Replays/Last1.replay": base64}, good records)
prints a JSON list of [file name, what it is] in FOLDER.
"""
import base64
import json
import os
import struct
import sys
import zipfile
import zlib

folder, records = sys.argv[1], {n: base64.b64decode(b) for n, b in json.loads(sys.argv[2]).items()}
GIB = 1 << 30


def zeros_deflated(size):
    """A raw deflate stream of `size` zero bytes, made a MiB at a time."""
    packer = zlib.compressobj(9, zlib.DEFLATED, -15)
    chunk = bytes(1 << 20)
    parts = [packer.compress(chunk) for _ in range(size >> 20)]
    parts.append(packer.flush())
    return b''.join(parts)


def raw_zip(entries, central_extra=b'', before=b''):
    """entries: dicts name, data (as stored), method, crc, size (claimed), offset (None: its own).
    Offsets in the directory count from the zip's own start, so bytes put `before` it are not
    counted (as when a program is put in front of a zip without fixing it up)."""
    body, central = b'', b''
    for e in entries:
        name = e['name'].encode('utf-8')
        if e.get('offset') is None:
            e['offset'] = len(body)
            body += struct.pack('<IHHHHHIIIHH', 0x04034b50, 20, 0x0800, e['method'], 0, 0x21,
                                e['crc'], len(e['data']), e['size'], len(name), 0) + name + e['data']
        central += struct.pack('<IHHHHHHIIIHHHHHII', 0x02014b50, 0x0314, 20, e.get('flags', 0x0800),
                               e['method'], 0, 0x21, e['crc'], e.get('packed', len(e['data'])), e['size'], len(name), 0, 0, 0, 0,
                               0o100644 << 16, e['offset']) + name
    count = len(entries)
    end = struct.pack('<IHHHHIIH', 0x06054b50, 0, 0, count, count, len(central), len(body), 0)
    return before + body + central + central_extra + end


def deflated(name, data):
    packer = zlib.compressobj(9, zlib.DEFLATED, -15)
    return {'name': name, 'data': packer.compress(data) + packer.flush(), 'method': 8,
            'crc': zlib.crc32(data), 'size': len(data)}


def good(prefix='Data/'):
    return [deflated(prefix + n, b) for n, b in sorted(records.items())]


made = []


def write(file, data, what):
    with open(os.path.join(folder, file), 'wb') as out:
        out.write(data)
    made.append([file, what])


bomb = zeros_deflated(GIB)
# A record claiming 4 GiB (all a 32-bit size can say short of zip64), and one claiming 1 GiB.
for claim, file in ((0xfffffffe, 'claims-4-gib.zip'), (GIB, 'claims-1-gib.zip')):
    write(file, raw_zip(good() + [{'name': 'Data/SavedGame2', 'data': bomb, 'method': 8,
                                   'crc': 0, 'size': claim}]), 'a record claiming %d bytes' % claim)
# A record claiming 200 bytes whose stream unpacks to 1 GiB.
write('lies-1-gib.zip', raw_zip(good() + [{'name': 'Data/SavedGame2', 'data': bomb, 'method': 8,
                                            'crc': 0, 'size': 200}]),
      'a record claiming 200 bytes that unpacks to 1 GiB')
# 200 entries, nine of them saved games, all pointing at one 1 GiB stream.
shared = [{'name': 'Data/SavedGame1', 'data': bomb, 'method': 8, 'crc': 0, 'size': 200}]
for n in range(1, 200):
    name = 'Data/SavedGame%d' % (n + 1) if n < 9 else 'Data/copy%03d' % n
    shared.append({'name': name, 'data': b'', 'packed': len(bomb), 'method': 8, 'crc': 0, 'size': 200,
                   'offset': 0})
write('overlapping.zip', raw_zip(shared), '200 entries sharing one 1 GiB stream')
# A zip64 end record and its locator in front of the end, as a zip64 tool writes them.
zip64_end = struct.pack('<IQHHIIQQQQ', 0x06064b50, 44, 45, 45, 0, 0, 1, 1, 0, 0)
zip64_locator = struct.pack('<IIQI', 0x07064b50, 0, 0, 1)
plain = raw_zip(good())
write('zip64.zip', plain[:-22] + zip64_end + zip64_locator + plain[-22:], 'a zip64 file')
write('cut-short.zip', plain[:len(plain) // 2], 'an export cut short')
write('two-settings.zip', raw_zip(good() + [deflated('Settings', records['Settings'])]),
      'two records named Settings')
# The desktop game's Data folder zipped whole: the log, the sounds, and names that are words of
# the page's own language.
desktop = good() + [deflated('Data/skarrow.log', b'started\r\n' * 50),
                    deflated('Data/Sound/Music/Menu.mp3', os.urandom(200 * 1024)),
                    deflated('Data/__proto__', b'x'), deflated('Data/constructor', b'x'),
                    deflated('Data/toString', b'x')]
write('desktop-data.zip', raw_zip(desktop), "a desktop game's Data folder")
# A program in front of the zip, its offsets not fixed up; and one made by Python's zipfile
# (offsets fixed up, as `zip -A` does).
write('self-extracting.zip', raw_zip(good(), before=b'MZ' + os.urandom(4094)),
      'a self-extracting zip')
# A record locked with a password, under a long name full of NULs.
locked = deflated('Data/' + 'Q\0' * 150 + '/Data/SavedGame1', records['SavedGame1'])
locked['flags'] = 0x0801
write('long-nul-name.zip', raw_zip([locked] + good()), 'a locked record under a long name with NULs')
# Replays beside the records: one claiming more than any replay holds, one claiming what a
# replay may hold but unpacking to 1 GiB, two of one name, and replays under names that lead
# elsewhere (up out of the folder, a folder named as a replay, backslashes, names the game does
# not write), which are passed over.
replay = records['Replays/Last1.replay']
write('replay-claims-8-mib.zip', raw_zip(good() + [{'name': 'Data/Replays/Best2.replay', 'data': bomb,
                                                    'method': 8, 'crc': 0, 'size': 8 << 20}]),
      'a replay claiming 8 MiB')
write('replay-lies-1-gib.zip', raw_zip(good() + [{'name': 'Data/Replays/Best2.replay', 'data': bomb,
                                                  'method': 8, 'crc': 0, 'size': 4 << 20}]),
      'a replay claiming 4 MiB that unpacks to 1 GiB')
write('two-last-games.zip', raw_zip(good() + [deflated('Replays/Last1.replay', replay)]),
      'two replays named Replays/Last1.replay')
tricks = good() + [deflated(n, replay) for n in (
    'Data/Replays/../../Settings', '../Replays/Last2.replay', 'Data/Replays/../Replays/Best1.replay',
    'Data/Replays/Best1.replay/Settings', 'Data\\Replays\\Last3.replay', 'Data/Replays/Last6.replay',
    'Data/Replays/.Last1.replay', 'Data/Replays/Replays/Best2.replay')]
tricks.append({'name': 'Data/Replays/Best3.replay/', 'data': b'', 'method': 0, 'crc': 0, 'size': 0})
write('replay-path-tricks.zip', raw_zip(tricks), 'replays under names leading elsewhere')
json.dump(made, sys.stdout)
