"""Rewrites one generated section of a Markdown file in place (atomically)."""
import os
import tempfile


def replace_section(path, begin, end, body):
    with open(path, encoding="utf-8") as f:
        doc = f.read()
    if begin not in doc or end not in doc:
        raise ValueError(f"{path} has no section marked {begin} ... {end}")
    head, rest = doc.split(begin, 1)
    doc = head + begin + "\n\n" + body.rstrip("\n") + "\n\n" + end + rest.split(end, 1)[1]
    fd, tmp = tempfile.mkstemp(dir=os.path.dirname(os.path.abspath(path)), prefix=".tmp-")
    try:
        with os.fdopen(fd, "w", encoding="utf-8") as f:
            f.write(doc)
        os.chmod(tmp, 0o644)
        os.replace(tmp, path)
    finally:
        if os.path.exists(tmp):
            os.remove(tmp)
