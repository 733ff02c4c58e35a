#!/usr/bin/env python3
"""The release notes, kept once in NEWS, in the forms each place that shows them needs.

  notes.py newest                 the newest release's number (3.0.1)
  notes.py changelog              Debian's changelog entries, one per release, newest first
  notes.py releases               the metainfo's <releases> element
  notes.py nsis FILE              the installer's defines: the release and its welcome text
  notes.py check                  fails, saying where, when debian/changelog or the metainfo
                                  disagree with NEWS

NEWS: a heading paragraph, then per release a line "3.0.1 (2027-01-04)" followed by its changes,
each beginning "* " and going on over lines indented by two.
"""
import datetime
import os
import re
import sys
import textwrap
from xml.sax.saxutils import escape

ROOT = os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), '..', '..'))
MAINTAINER = 'The SKARROW project <team@skarrow.example.org>'
RELEASE_LINE = re.compile(r'^(\d+\.\d+\.\d+) \((\d{4}-\d{2}-\d{2})\)$')


def parse(text):
    """[(version, date, [change, ...]), ...], newest first; ValueError on a malformed entry."""
    releases = []
    for number, line in enumerate(text.splitlines(), 1):
        match = RELEASE_LINE.match(line)
        if match:
            datetime.date.fromisoformat(match.group(2))
            releases.append((match.group(1), match.group(2), []))
        elif not releases or not line.strip():
            continue
        elif line.startswith('* '):
            releases[-1][2].append(line[2:].strip())
        elif line.startswith('  ') and releases[-1][2]:
            releases[-1][2][-1] += ' ' + line.strip()
        else:
            raise ValueError('NEWS:%d: neither a release, a change ("* ") nor its next line' % number)
    for version, _, changes in releases:
        if not changes:
            raise ValueError('NEWS: release %s names no change' % version)
    if not releases:
        raise ValueError('NEWS names no release')
    return releases


def read(root=ROOT):
    with open(os.path.join(root, 'NEWS'), encoding='utf-8') as f:
        return parse(f.read())


def changelog(releases):
    entries = []
    for version, date, changes in releases:
        day = datetime.datetime.fromisoformat(date + 'T12:00:00+00:00')
        lines = ['skarrow (%s) unstable; urgency=medium' % version, '']
        for change in changes:
            lines += textwrap.wrap(change, 76, initial_indent='  * ', subsequent_indent='    ')
        lines += ['', ' -- %s  %s' % (MAINTAINER, day.strftime('%a, %d %b %Y %H:%M:%S +0000')), '']
        entries.append('\n'.join(lines))
    return '\n'.join(entries)


def releases_element(releases, indent='  '):
    out = [indent + '<releases>']
    for version, date, changes in releases:
        out.append(indent + '  <release version="%s" date="%s">' % (version, date))
        out.append(indent + '    <description>')
        out.append(indent + '      <ul>')
        out += [indent + '        <li>%s</li>' % escape(change) for change in changes]
        out.append(indent + '      </ul>')
        out.append(indent + '    </description>')
        out.append(indent + '  </release>')
    out.append(indent + '</releases>')
    return '\n'.join(out)


def nsis(releases):
    version, date, changes = releases[0]
    text = 'This installs release %s (%s) for the current user.$\\r$\\n$\\r$\\nNew in this release:' % (
        version, date)
    for change in changes:
        text += '$\\r$\\n- ' + change.replace('"', "'").replace('$', '$$')
    return '!define RELEASE "%s"\n!define RELEASE_NOTES "%s"\n' % (version, text)


def metainfo_path(root=ROOT):
    folder = os.path.join(root, 'assets', 'desktop')
    found = [name for name in os.listdir(folder) if name.endswith('.metainfo.xml')]
    if len(found) != 1:
        raise ValueError('assets/desktop holds %d metainfo files, not one' % len(found))
    return os.path.join(folder, found[0])


def check(root=ROOT):
    """The places that repeat the notes, each compared with NEWS: a list of what disagrees."""
    releases = read(root)
    faults = []
    with open(os.path.join(root, 'debian', 'changelog'), encoding='utf-8') as f:
        kept = f.read()
    wanted = changelog(releases)
    if not kept.startswith(wanted):
        faults.append('debian/changelog does not begin with the entries NEWS makes '
                      '(tools/release/notes.py changelog)')
    with open(metainfo_path(root), encoding='utf-8') as f:
        meta = f.read()
    found = re.search(r'^ *<releases>.*?</releases>', meta, re.S | re.M)
    if not found or found.group(0) != releases_element(releases):
        faults.append('the metainfo\'s <releases> are not those of NEWS (tools/release/notes.py releases)')
    return faults


def main(argv):
    if len(argv) < 2:
        sys.exit(__doc__)
    try:
        releases = read()
        command = argv[1]
        if command == 'newest':
            print(releases[0][0])
        elif command == 'changelog':
            sys.stdout.write(changelog(releases))
        elif command == 'releases':
            print(releases_element(releases))
        elif command == 'nsis' and len(argv) == 3:
            with open(argv[2], 'w', encoding='utf-8') as f:
                f.write(nsis(releases))
        elif command == 'check':
            faults = check()
            for fault in faults:
                print('notes.py: ' + fault, file=sys.stderr)
            return 1 if faults else 0
        else:
            sys.exit(__doc__)
    except (OSError, ValueError) as error:
        print('notes.py: %s' % error, file=sys.stderr)
        return 2
    return 0


if __name__ == '__main__':
    sys.exit(main(sys.argv))
