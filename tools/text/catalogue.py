"""The game's texts as translators keep them: gettext catalogues, one per language.

src/text/languages.tsv lists the languages (code and own name, in the order of their numbers);
src/text/po/<code>.po holds each language's texts. An entry's msgctxt is its text number, its
msgid the English text (English is the source: en.po's msgstrs stay empty), its msgstr the
translation. An empty or fuzzy msgstr is a text not yet translated: the game shows the English.
"""
import os

ESCAPES = {"n": "\n", "t": "\t", "r": "\r", "a": "\a", "b": "\b", "f": "\f", "v": "\v",
           "\\": "\\", '"': '"', "'": "'", "?": "?"}


class CatalogueError(Exception):
    pass


def unquote(literal, where):
    """The text of one quoted .po string, with its escapes resolved (UTF-8 throughout)."""
    if len(literal) < 2 or literal[0] != '"' or literal[-1] != '"':
        raise CatalogueError(f"{where}: a string must stand in double quotes: {literal}")
    body, out, i = literal[1:-1], bytearray(), 0
    while i < len(body):
        c = body[i]
        if c == '"':
            raise CatalogueError(f"{where}: an unescaped double quote inside a string")
        if c != "\\":
            out += c.encode("utf-8")
            i += 1
            continue
        if i + 1 >= len(body):
            raise CatalogueError(f"{where}: a string ends in a lone backslash")
        e = body[i + 1]
        if e in ESCAPES:
            out += ESCAPES[e].encode("utf-8")
            i += 2
        elif e in "01234567":
            j = i + 1
            while j < len(body) and j < i + 4 and body[j] in "01234567":
                j += 1
            out.append(int(body[i + 1:j], 8) & 0xFF)
            i = j
        elif e == "x":
            j = i + 2
            while j < len(body) and body[j] in "0123456789abcdefABCDEF":
                j += 1
            if j == i + 2:
                raise CatalogueError(f"{where}: \\x without hex digits")
            out.append(int(body[i + 2:j], 16) & 0xFF)
            i = j
        else:
            raise CatalogueError(f"{where}: unknown escape \\{e}")
    try:
        return out.decode("utf-8")
    except UnicodeDecodeError as error:
        raise CatalogueError(f"{where}: not UTF-8 ({error})") from None


class Entry:
    def __init__(self):
        self.context = None
        self.msgid = None
        self.msgstr = None
        self.comments = []  # the translators' notes (#. lines)
        self.fuzzy = False
        self.line = 0


def parse_po(path):
    """The entries of a .po file, in file order, obsolete (#~) entries left out. The header entry
    (empty msgid, no context) is returned too; plural forms are refused (the game has none)."""
    entries, entry, field = [], Entry(), None

    def finish():
        nonlocal entry, field
        if entry.msgid is not None:
            if entry.msgstr is None:
                raise CatalogueError(f"{path}:{entry.line}: an entry without msgstr")
            entries.append(entry)
        elif entry.context is not None or entry.msgstr is not None:
            raise CatalogueError(f"{path}:{entry.line}: an entry without msgid")
        entry, field = Entry(), None

    with open(path, encoding="utf-8") as source:
        for number, raw in enumerate(source, 1):
            line = raw.strip()
            where = f"{path}:{number}"
            if not line:
                finish()
                continue
            if line.startswith("#~"):
                continue
            if line.startswith("#"):
                if field is not None and field != "comment":
                    finish()
                field = "comment"
                if line.startswith("#."):
                    entry.comments.append(line[2:].strip())
                elif line.startswith("#,"):
                    entry.fuzzy |= "fuzzy" in [f.strip() for f in line[2:].split(",")]
                continue
            keyword, _, rest = line.partition(" ")
            if line.startswith('"'):
                if field not in ("context", "msgid", "msgstr"):
                    raise CatalogueError(f"{where}: a string that continues nothing")
                setattr(entry, field, getattr(entry, field) + unquote(line, where))
                continue
            if keyword in ("msgid_plural",) or keyword.startswith("msgstr["):
                raise CatalogueError(f"{where}: plural forms are not used by the game")
            if keyword not in ("msgctxt", "msgid", "msgstr"):
                raise CatalogueError(f"{where}: unknown line: {line}")
            if keyword == "msgctxt" and (entry.msgid is not None or entry.context is not None):
                finish()
            if keyword == "msgid" and entry.msgid is not None:
                finish()
            if getattr(entry, keyword if keyword != "msgctxt" else "context") is not None:
                raise CatalogueError(f"{where}: {keyword} twice in one entry")
            if not entry.line:
                entry.line = number
            field = keyword
            value = unquote(rest.strip(), where)
            if keyword == "msgctxt":
                entry.context = value
                field = "context"
            else:
                setattr(entry, keyword, value)
    finish()
    return entries


def read_languages(path):
    """[(code, own name with its access letter)] in the order of the languages' numbers."""
    languages = []
    with open(path, encoding="utf-8") as table:
        for number, raw in enumerate(table, 1):
            line = raw.rstrip("\n")
            if not line.strip() or line.startswith("#"):
                continue
            cells = line.split("\t")
            if len(cells) != 2 or not cells[0] or not cells[1]:
                raise CatalogueError(f"{path}:{number}: a language is its code, a tab and its own name")
            languages.append((cells[0], cells[1]))
    if not languages or languages[0][0] != "en":
        raise CatalogueError(f"{path}: English (en), the texts' source, comes first")
    if len({code for code, _ in languages}) != len(languages):
        raise CatalogueError(f"{path}: a language is listed twice")
    # The chooser takes each language by the letter after the "&" of its own name.
    letters = [access_letter(name) for _, name in languages]
    if None in letters or len(set(letters)) != len(letters):
        raise CatalogueError(f"{path}: each own name needs an \"&\" before a letter no other one has")
    return languages


def access_letter(name):
    """The letter after the single "&" of a text ("&&" shows an "&"), upper case, or None."""
    i = 0
    while i < len(name):
        if name[i] == "&":
            if name[i + 1:i + 2] == "&":
                i += 2
                continue
            return name[i + 1:i + 2].upper() or None
        i += 1
    return None


class Texts:
    """Every text of every language: english[base], translated[code][base] (only the texts a
    language has), comments[base] (the notes in the English catalogue)."""

    def __init__(self, text_folder):
        self.languages = read_languages(os.path.join(text_folder, "languages.tsv"))
        self.english, self.comments, self.translated = {}, {}, {}
        for code, _ in self.languages:
            path = os.path.join(text_folder, "po", code + ".po")
            own = {}
            for entry in parse_po(path):
                if entry.context is None:
                    if entry.msgid != "":
                        raise CatalogueError(f"{path}:{entry.line}: an entry without its text number")
                    continue  # the header
                if not entry.context.isdigit():
                    raise CatalogueError(f"{path}:{entry.line}: the msgctxt is the text's number")
                base = int(entry.context)
                if base in own or (code == "en" and base in self.english):
                    raise CatalogueError(f"{path}:{entry.line}: text {base} twice")
                if code == "en":
                    if entry.msgstr not in ("", entry.msgid):
                        raise CatalogueError(f"{path}:{entry.line}: English is the source: its msgstr stays empty")
                    self.english[base] = entry.msgid
                    self.comments[base] = entry.comments
                    own[base] = entry.msgid
                    continue
                if base not in self.english:
                    raise CatalogueError(f"{path}:{entry.line}: text {base} is not in en.po")
                if entry.msgid != self.english[base]:
                    raise CatalogueError(f"{path}:{entry.line}: text {base} translates "
                                         f"{entry.msgid!r}, but the English is now {self.english[base]!r}")
                if entry.msgstr != "" and not entry.fuzzy:
                    own[base] = entry.msgstr
            self.translated[code] = own

    def bases(self):
        return sorted(self.english)

    def text(self, base, language):
        """The text shown for `base` in language number `language`: its translation, or English."""
        code = self.languages[language][0]
        return self.translated[code].get(base, self.english[base])
