"""The reader of the game's catalogues and the writer of its C++ text table (tools/text)."""
import os
import sys
import tempfile
import textwrap
import unittest

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "tools", "text"))
from catalogue import CatalogueError, Texts  # noqa: E402
from generate_text_table import literal  # noqa: E402

ENGLISH = r'''
# The source.
msgid ""
msgstr ""
"Content-Type: text/plain; charset=UTF-8\n"

#. A note for the translator.
msgctxt "10"
msgid "Start"
msgstr ""

msgctxt "2"
"0"
msgid ""
"Two lines:\n"
"\"quoted\" \\ back\tslash"
msgstr ""

msgctxt "30"
msgid "Caf\303\251 \x21"
msgstr ""

msgctxt "40"
msgid ""
msgstr ""
'''

GERMAN = r'''
msgctxt "10"
msgid "Start"
msgstr "Los"

#, fuzzy
msgctxt "20"
msgid ""
"Two lines:\n"
"\"quoted\" \\ back\tslash"
msgstr "Zwei Zeilen"

#~ msgctxt "99"
#~ msgid "Gone"
#~ msgstr "Weg"
'''


class CatalogueTest(unittest.TestCase):
    def folder(self, languages, catalogues):
        root = tempfile.mkdtemp()
        os.mkdir(os.path.join(root, "po"))
        with open(os.path.join(root, "languages.tsv"), "w", encoding="utf-8") as table:
            table.write("# code and own name\n" + "".join(f"{c}\t{n}\n" for c, n in languages))
        for code, text in catalogues.items():
            with open(os.path.join(root, "po", code + ".po"), "w", encoding="utf-8") as po:
                po.write(textwrap.dedent(text))
        return root

    def test_reads_escapes_continued_strings_and_contexts(self):
        texts = Texts(self.folder([("en", "&English"), ("de", "&Deutsch")],
                                  {"en": ENGLISH, "de": GERMAN}))
        self.assertEqual(texts.bases(), [10, 20, 30, 40])
        self.assertEqual(texts.english[20], 'Two lines:\n"quoted" \\ back\tslash')
        self.assertEqual(texts.english[30], "Café !")  # octal UTF-8 bytes and a hex escape
        self.assertEqual(texts.english[40], "")
        self.assertEqual(texts.comments[10], ["A note for the translator."])

    def test_a_missing_fuzzy_or_obsolete_translation_shows_the_english(self):
        texts = Texts(self.folder([("en", "&English"), ("de", "&Deutsch")],
                                  {"en": ENGLISH, "de": GERMAN}))
        self.assertEqual(texts.text(10, 1), "Los")
        self.assertEqual(texts.text(20, 1), texts.english[20])  # fuzzy
        self.assertEqual(texts.text(30, 1), "Café !")  # not in de.po
        self.assertEqual(sorted(texts.translated["de"]), [10])
        self.assertNotIn(99, texts.english)

    def test_refuses_what_it_cannot_read_truly(self):
        cases = {
            "stale": ('msgctxt "10"\nmsgid "Begin"\nmsgstr "Los"\n', "English is now"),
            "plural": ('msgctxt "10"\nmsgid "Start"\nmsgid_plural "Starts"\nmsgstr[0] "Los"\n', "plural"),
            "unknown text": ('msgctxt "77"\nmsgid "New"\nmsgstr "Neu"\n', "not in en.po"),
            "bad escape": ('msgctxt "10"\nmsgid "Start"\nmsgstr "L\\qos"\n', "unknown escape"),
            "open quote": ('msgctxt "10"\nmsgid "Start"\nmsgstr "Los\n', "double quotes"),
            "twice": ('msgctxt "10"\nmsgid "Start"\nmsgstr "Los"\n\nmsgctxt "10"\nmsgid "Start"\n'
                      'msgstr "Auf"\n', "twice"),
            "no number": ('msgctxt "ten"\nmsgid "Start"\nmsgstr "Los"\n', "number"),
        }
        for name, (german, said) in cases.items():
            with self.subTest(name):
                root = self.folder([("en", "&English"), ("de", "&Deutsch")], {"en": ENGLISH, "de": german})
                with self.assertRaisesRegex(CatalogueError, said):
                    Texts(root)

    def test_the_language_table_starts_with_english_and_names_and_letters_each_once(self):
        for languages in ([("de", "&Deutsch")], [("en", "&English"), ("en", "&Englisch")],
                          [("en", "&English"), ("es", "&Español")], [("en", "English")]):
            with self.subTest(languages):
                root = self.folder(languages, {c: ENGLISH for c, _ in languages})
                with self.assertRaises(CatalogueError):
                    Texts(root)

    def test_a_cpp_literal_keeps_every_byte(self):
        self.assertEqual(literal('a "b" \\ c\nd?'), r'"a \"b\" \\ c\nd\?"')
        self.assertEqual(literal("Zoë’s"), '"Zoë’s"')


if __name__ == "__main__":
    unittest.main()
