#!/usr/bin/env python3
"""The release's own files: NEWS and what repeats it (Debian's changelog, the metainfo's
releases), and the metainfo's parts software centres need, each missed when it is taken out."""
import os
import re
import shutil
import subprocess
import sys
import tempfile
import unittest

SOURCE = os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), '..', '..'))
sys.path.insert(0, os.path.join(SOURCE, 'tools', 'release'))
sys.path.insert(0, os.path.join(SOURCE, 'tests', 'install'))
import check_metainfo  # noqa: E402
import notes  # noqa: E402

METAINFO = 'assets/desktop/org.skarrow.skarrow.metainfo.xml'
# The release the repository is at, and its number as a pattern.
NEWEST, NEWEST_DATE = notes.read(SOURCE)[0][:2]
NEWEST_RE = re.escape(NEWEST)


class Copy:
    """The files the checks read, copied into a folder of their own to be spoiled there."""

    def __init__(self):
        self.root = tempfile.mkdtemp()
        for path in ('NEWS', 'debian/changelog', METAINFO, 'assets/desktop/org.skarrow.skarrow.desktop',
                     'assets/desktop/screenshots/main-menu.png'):
            os.makedirs(os.path.join(self.root, os.path.dirname(path)), exist_ok=True)
            shutil.copy(os.path.join(SOURCE, path), os.path.join(self.root, path))

    def edit(self, path, old, new, count=1):
        full = os.path.join(self.root, path)
        with open(full, encoding='utf-8') as f:
            text = f.read()
        changed = re.sub(old, new, text, count=count, flags=re.S)
        assert changed != text, 'nothing to change: %s in %s' % (old, path)
        with open(full, 'w', encoding='utf-8') as f:
            f.write(changed)

    def close(self):
        shutil.rmtree(self.root)


class ReleaseNotes(unittest.TestCase):
    def setUp(self):
        self.copy = Copy()

    def tearDown(self):
        self.copy.close()

    def test_the_repository_agrees_with_news(self):
        self.assertEqual(notes.check(SOURCE), [])
        newest = notes.read(SOURCE)[0][0]
        self.assertRegex(newest, r'^3\.0\.\d+$')  # the program stays version 3.0

    def test_each_place_that_repeats_news_is_caught_when_it_disagrees(self):
        cases = [
            ('debian/changelog', r'skarrow \(%s\)' % NEWEST_RE, 'skarrow (9.9.9)', ['debian/changelog']),
            ('debian/changelog', r'the controls can be', 'controls can be', ['debian/changelog']),
            (METAINFO, r'date="%s"' % NEWEST_DATE, 'date="1999-01-01"', ['metainfo']),
            (METAINFO, r'<li>Plays with', '<li>Play with', ['metainfo']),
            # A new release in NEWS alone: both are behind.
            ('NEWS', r'\n%s ' % NEWEST_RE, '\n9.9.9 (2099-02-01)\n* Quicker loading.\n\n%s ' % NEWEST,
             ['debian/changelog', 'metainfo']),
        ]
        for path, old, new, named in cases:
            with self.subTest(path=path, change=new):
                copy = Copy()
                try:
                    copy.edit(path, old, new)
                    faults = notes.check(copy.root)
                    self.assertEqual(len(faults), len(named), faults)
                    for fault, name in zip(faults, named):
                        self.assertIn(name, fault)
                finally:
                    copy.close()

    def test_malformed_news_is_refused_with_its_line(self):
        for text in ['3.0.1 (2027-01-04)\n', '3.0.1 (2027-13-04)\n* x\n', '3.0.1 (2027-01-04)\nloose text\n', 'no release\n']:
            with self.subTest(text=text):
                with self.assertRaises(ValueError):
                    notes.parse(text)

    def test_the_installer_text_names_the_release_and_each_change(self):
        releases = notes.parse('3.0.2 (2027-02-01)\n* Quicker "loading" for $5.\n  Really.\n'
                               '\n3.0.1 (2027-01-04)\n* First.\n')
        text = notes.nsis(releases)
        self.assertIn('!define RELEASE "3.0.2"\n', text)
        self.assertIn("$\\r$\\n- Quicker 'loading' for $$5. Really.\"", text)
        self.assertNotIn('First', text)


class Metainfo(unittest.TestCase):
    def setUp(self):
        self.copy = Copy()
        self.metainfo = os.path.join(self.copy.root, METAINFO)

    def tearDown(self):
        self.copy.close()

    def test_the_repositorys_metainfo_has_every_part(self):
        self.assertEqual(check_metainfo.faults_of(self.metainfo, NEWEST, self.copy.root), [])
        self.assertEqual(subprocess.run([sys.executable, os.path.join(SOURCE, 'tests/install/check_metainfo.py'),
                                         self.metainfo, NEWEST, self.copy.root]).returncode, 0)

    def test_each_required_part_taken_out_is_missed(self):
        cases = [
            ('content rating', r'\s*<content_rating.*?</content_rating>', '', 'OARS'),
            ('releases', r'\s*<releases>.*?</releases>', '', 'no releases'),
            ('screenshots', r'\s*<screenshots>.*?</screenshots>', '', 'no screenshots'),
            ('launchable', r'\s*<launchable[^>]*>[^<]*</launchable>', '', 'launchable'),
            ('developer', r'\s*<developer_name>[^<]*</developer_name>', '', 'developer_name'),
            ('id on a domain of no one\'s', r'<id>org\.skarrow\.', '<id>org.example.', 'domain'),
            ('a screenshot of another release', r'/raw/v%s/' % NEWEST_RE, '/raw/main/', 'v' + NEWEST),
            ('a screenshot not in the repository', r'main-menu\.png<', 'menu.png<', 'not in the repository'),
        ]
        for name, old, new, said in cases:
            with self.subTest(part=name):
                copy = Copy()
                try:
                    copy.edit(METAINFO, old, new)
                    faults = check_metainfo.faults_of(os.path.join(copy.root, METAINFO), NEWEST, copy.root)
                    self.assertTrue(any(said in fault for fault in faults), faults)
                finally:
                    copy.close()

    def test_another_release_is_missed(self):
        faults = check_metainfo.faults_of(self.metainfo, '9.9.9', self.copy.root)
        self.assertTrue(any('newest release' in fault for fault in faults), faults)


if __name__ == '__main__':
    unittest.main()
