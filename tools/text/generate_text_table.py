#!/usr/bin/python3
"""Writes the game's text table, C++, from its catalogues (see catalogue.py).

Usage: generate_text_table.py TEXT_FOLDER OUT.cpp
Runs on the building machine (also for the Windows and web builds) with Python's standard library.
"""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from catalogue import CatalogueError, Texts  # noqa: E402


def literal(text):
    """A C++ string literal of `text`, UTF-8 bytes as they are, only what must be escaped escaped."""
    out = []
    for c in text:
        if c == "\\" or c == '"':
            out.append("\\" + c)
        elif c == "\n":
            out.append("\\n")
        elif c == "?":
            out.append("\\?")  # never part of a trigraph, whatever the compiler
        elif ord(c) < 0x20 or ord(c) == 0x7F:
            out.append("\\%03o" % ord(c))
        else:
            out.append(c)
    return '"' + "".join(out) + '"'


def generate(texts):
    count = len(texts.languages)
    lines = [
        "// Made by tools/text/generate_text_table.py from src/text/languages.tsv and",
        "// src/text/po/*.po: edit those, never this file.",
        '#include "text/TextTableData.h"',
        "",
        "namespace skarrow::text_data {",
        "namespace {",
        "",
        "constexpr LanguageRow kLanguages[] = {",
    ]
    lines += [f"    {{{literal(code)}, {literal(name)}}}," for code, name in texts.languages]
    lines += ["};", "", "// Each entry's texts, one per language in the languages' order.",
              "constexpr std::string_view kTexts[] = {"]
    flags = []
    for base in texts.bases():
        for language in range(count):
            code = texts.languages[language][0]
            lines.append(f"    {literal(texts.text(base, language))},  // {base} {code}")
            flags.append("true" if base in texts.translated[code] else "false")
    lines += ["};", "", "// Whether a language has the entry's text of its own (else it shows English).",
              "constexpr bool kTranslated[] = {"]
    for i in range(0, len(flags), count):
        lines.append("    " + ", ".join(flags[i:i + count]) + ",")
    lines += ["};", "", "constexpr TextEntry kEntries[] = {"]
    for index, base in enumerate(texts.bases()):
        lines.append(f"    {{{base}, &kTexts[{index * count}], &kTranslated[{index * count}]}},")
    lines += ["};", "", "}  // namespace", "",
              "std::span<const LanguageRow> languageRows() { return kLanguages; }",
              "std::span<const TextEntry> textEntries() { return kEntries; }", "",
              "}  // namespace skarrow::text_data", ""]
    return "\n".join(lines)


def main():
    if len(sys.argv) != 3:
        sys.exit(__doc__)
    folder, out = sys.argv[1:]
    try:
        source = generate(Texts(folder))
    except (CatalogueError, OSError) as error:
        sys.exit(f"the game's texts: {error}")
    # Written beside its target and renamed, so an interrupted build never leaves half a table.
    temporary = out + ".new"
    with open(temporary, "w", encoding="utf-8") as target:
        target.write(source)
    os.replace(temporary, out)


if __name__ == "__main__":
    main()
