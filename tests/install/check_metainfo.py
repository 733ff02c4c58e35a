#!/usr/bin/env python3
"""What software centres need of the game's metainfo, beyond what AppStream's validator asks:
    check_metainfo.py METAINFO RELEASE SOURCE
RELEASE: the release being built (3.0.1); SOURCE: the repository, which holds the screenshots.
Prints each missing part and ends non-zero when one is missing; `appstreamcli validate --strict`
runs first where it is installed.
"""
import os
import re
import shutil
import subprocess
import sys
import xml.etree.ElementTree as ET

# The domain the project's ids live on, reversed (docs/DECISIONS.md).
PROJECT_DOMAIN = 'org.skarrow'


def faults_of(metainfo, release, source):
    faults = []
    root = ET.parse(metainfo).getroot()
    component_id = (root.findtext('id') or '').strip()
    if not component_id.startswith(PROJECT_DOMAIN + '.'):
        faults.append('the id %r is not on the project\'s domain %s' % (component_id, PROJECT_DOMAIN))
    if not (root.findtext('developer_name') or '').strip():
        faults.append('no developer_name')

    rating = root.find('content_rating')
    if rating is None or not rating.get('type', '').startswith('oars-'):
        faults.append('no OARS content rating')

    releases = root.findall('releases/release')
    if not releases:
        faults.append('no releases')
    elif releases[0].get('version') != release or not releases[0].get('date'):
        faults.append('the newest release is %r, not %s with its date'
                      % (releases[0].get('version'), release))

    images = root.findall('screenshots/screenshot/image')
    if not images:
        faults.append('no screenshots')
    for image in images:
        url = (image.text or '').strip()
        # The repository's own file at the release's tag, so the picture is the release's.
        match = re.match(r'^https://[^/]+/.+/raw/v([^/]+)/(.+)$', url)
        if not match or match.group(1) != release:
            faults.append('the screenshot %s is not the repository\'s at v%s' % (url, release))
        elif not os.path.isfile(os.path.join(source, match.group(2))):
            faults.append('the screenshot %s is not in the repository' % match.group(2))

    launchables = [l for l in root.findall('launchable') if l.get('type') == 'desktop-id']
    if not launchables:
        faults.append('no launchable desktop entry')
    for launchable in launchables:
        desktop = (launchable.text or '').strip()
        beside = os.path.join(os.path.dirname(metainfo), '..', 'applications', desktop)
        in_source = os.path.join(source, 'assets', 'desktop', desktop)
        if desktop != component_id + '.desktop':
            faults.append('the launchable %r is not the desktop entry %s.desktop' % (desktop, component_id))
        elif not (os.path.isfile(beside) or os.path.isfile(in_source)):
            faults.append('the launchable %s is in neither the install nor the repository' % desktop)
    return faults


def main(argv):
    if len(argv) != 4:
        sys.exit(__doc__)
    metainfo, release, source = argv[1:]
    faults = []
    if shutil.which('appstreamcli'):
        validated = subprocess.run(['appstreamcli', 'validate', '--strict', '--no-net', metainfo],
                                   stdout=subprocess.PIPE, stderr=subprocess.STDOUT, text=True)
        if validated.returncode != 0:
            faults.append('appstreamcli validate --strict:\n' + validated.stdout)
    else:
        print('skipped: appstreamcli is not installed (Debian\'s appstream)')
    try:
        faults += faults_of(metainfo, release, source)
    except (OSError, ET.ParseError) as error:
        faults.append(str(error))
    for fault in faults:
        print('metainfo: ' + fault)
    return 1 if faults else 0


if __name__ == '__main__':
    sys.exit(main(sys.argv))
