#!/usr/bin/env python3
"""Every function a source file of src/ defines for others is declared in a header of its own
folder (the layer's top folder: platform/linux/X.cpp declares in platform/), so no folder defines what
another declares. Functions inside an anonymous namespace, static ones, and main are the file's
own; the exceptions are listed in ALLOWED with their reasons.

    declarations.py [src folder]        exits 1 and names each function declared elsewhere
    declarations.py --planted           the check against planted trees: fails where it should
"""
import pathlib
import re
import sys

KEYWORDS = {"if", "for", "while", "switch", "return", "namespace", "using", "struct", "class",
            "enum", "union", "typedef", "static", "template", "extern", "case", "default",
            "else", "do", "delete", "new", "throw", "sizeof", "catch", "operator"}
# A definition starts at the left edge: a return type, a name (perhaps Class::name), "(".
DEFINITION = re.compile(r"^(?!\s)(?:[\w:<>,\*&\s]+?[\s\*&])((?:\w+::)*~?\w+)\s*\(")


def definitions(text):
    """(name, line) of each function the file defines outside anonymous namespaces."""
    found = []
    anonymous = []  # the brace depth at which each open anonymous namespace began
    depth = 0
    for number, line in enumerate(text.splitlines(), 1):
        code = re.sub(r"//.*", "", line)
        if re.match(r"^\s*namespace\s*\{", code):
            anonymous.append(depth)
        m = DEFINITION.match(code)
        if m and not anonymous and not code.rstrip().endswith(";"):
            name = m.group(1)
            if code.split()[0] not in KEYWORDS and name.split("::")[-1] not in KEYWORDS \
                    and name != "main" and "=" not in code.split("(")[0]:
                found.append((name, number))
        depth += code.count("{") - code.count("}")
        while anonymous and depth <= anonymous[-1]:
            anonymous.pop()
    return found


# Declared on a lower floor than they are defined, with the reason: "<folder>/<name>": why.
ALLOWED = {
    "app/tellPlayer": "the menu's message line: declared in script/MessageLine.h for every screen, "
                      "defined by the menu that owns the line",
    "app/showMessage": "as tellPlayer",
}


def check(src):
    headers = {}
    for header in src.rglob("*.h"):
        top = header.relative_to(src).parts[0]
        headers.setdefault(top, []).append(header.read_text(encoding="utf-8"))
    bad = []
    for source in sorted(src.rglob("*.cpp")):
        rel = source.relative_to(src)
        if len(rel.parts) == 1:
            continue  # main.cpp stands above every layer
        own = headers.get(rel.parts[0], [])
        for name, number in definitions(source.read_text(encoding="utf-8")):
            *scope, last = name.split("::")
            if scope:
                cls = scope[-1]
                wanted = re.compile(r"\b(class|struct)\s+" + re.escape(cls) + r"\b")
            else:
                wanted = re.compile(r"\b" + re.escape(last) + r"\s*\(")
            if f"{rel.parts[0]}/{name}" in ALLOWED:
                continue
            if not any(wanted.search(h) for h in own):
                bad.append(f"{rel}:{number}: {name} is not declared in a header of {rel.parts[0]}/")
    return bad


# Each case: files of a scratch tree, and whether the check should find a fault.
PLANTED = [
    ({"game/PlayRules.h": "void shoot(int);\n",
      "ui/Weapon.cpp": "namespace s {\nvoid shoot(int a) {\n}\n}  // namespace s\n"}, True),
    ({"ui/App.h": "class App;\n",
      "game/App.cpp": "void App::run() {\n}\n"}, True),
    ({"game/Weapon.h": "void shoot(int);\n",
      "game/linux/Weapon.cpp": "void shoot(int a) {\n}\n"}, False),
    ({"game/Weapon.cpp": "namespace {\nint aim(int a) {\n  return a;\n}\n}  // namespace\n"
                         "static int spare() {\n  return 0;\n}\n"}, False),
]


def planted():
    import tempfile
    wrong = 0
    for files, faulty in PLANTED:
        with tempfile.TemporaryDirectory() as scratch:
            for name, text in files.items():
                path = pathlib.Path(scratch) / name
                path.parent.mkdir(parents=True, exist_ok=True)
                path.write_text(text, encoding="utf-8")
            if bool(check(pathlib.Path(scratch))) != faulty:
                print(f"planted {sorted(files)}: the check should {'fail' if faulty else 'pass'}")
                wrong = 1
    if not wrong:
        print("The declarations' check fails on each planted fault and passes the rest")
    return wrong


def main():
    if sys.argv[1:] == ["--planted"]:
        return planted()
    bad = check(pathlib.Path(sys.argv[1] if len(sys.argv) > 1 else "src"))
    for line in bad:
        print(line)
    if bad:
        return 1
    print("Every function is declared in its own folder's header")
    return 0


if __name__ == "__main__":
    sys.exit(main())
