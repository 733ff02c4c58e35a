#!/usr/bin/python3
"""Builds one language's PDF manual from its text in docs/manual.

Usage: build_manual.py SOURCE.md TEXT_FOLDER LANGUAGE_INDEX ROOT OUT.pdf

TEXT_FOLDER is src/text (languages.tsv and po/<code>.po); LANGUAGE_INDEX the language's number.

The source is a small subset of Markdown:
  % Title line          the title page's lines (first: the manual's title)
  @contents HEADING     the table of contents
  # Chapter / ## Part   headings (chapters start a page and enter the contents)
  - item                bullet lists
  | a | b |             tables (the first row is the header)
  ![caption](path){w}   a picture, path below ROOT, w its width in centimetres
  ![](a.png b.png){w}   small pictures in one row, no caption
  **bold**, `key`       inline marks
  [[13130]]             the game's own text number 13130 in this language, from its catalogue,
                        so that every quoted text is exactly the one the game shows.
"""
import os
import re
import sys

from reportlab.lib import colors
from reportlab.lib.enums import TA_CENTER
from reportlab.lib.pagesizes import A4
from reportlab.lib.styles import ParagraphStyle
from reportlab.lib.units import cm
from reportlab.pdfbase import pdfmetrics
from reportlab.pdfbase.ttfonts import TTFont
from reportlab.platypus import (BaseDocTemplate, Frame, Image, KeepTogether, NextPageTemplate,
                                PageBreak, PageTemplate, Paragraph,
                                Spacer, Table, TableStyle)
from reportlab.platypus.tableofcontents import TableOfContents

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "text"))
from catalogue import CatalogueError, Texts  # noqa: E402

GREEN = colors.Color(0, 0.5, 0)
LIGHT = colors.Color(0.90, 0.97, 0.90)
KEY = colors.Color(0.35, 0.45, 0)


def read_text_table(folder):
    """The game's texts by base number: {base: [text in language 0, 1, ...]}, read from the same
    catalogues the game's text table is made from (English where a language has no text)."""
    try:
        texts = Texts(folder)
    except (CatalogueError, OSError) as error:
        sys.exit(f"the game's texts: {error}")
    count = len(texts.languages)
    return {base: [texts.text(base, language) for language in range(count)] for base in texts.bases()}


def shown(text):
    """A text as the game shows it: "&&" is an ampersand, a single "&" marks the access key."""
    return text.replace("&&", "\0").replace("&", "").replace("\0", "&")


def escape(text):
    return text.replace("&", "&amp;").replace("<", "&lt;").replace(">", "&gt;")


class Manual:
    def __init__(self, texts, language, root):
        self.texts, self.language, self.root = texts, language, root
        fonts = os.path.join(root, "assets", "fonts")
        for name, file in [("Body", "Body.ttf"), ("BodyBold", "BodyBold.ttf"),
                           ("Heavy", "Heavy.ttf")]:
            pdfmetrics.registerFont(TTFont(name, os.path.join(fonts, file)))
        pdfmetrics.registerFontFamily("Body", normal="Body", bold="BodyBold",
                                      italic="Body", boldItalic="BodyBold")
        self.body = ParagraphStyle("body", fontName="Body", fontSize=10.5, leading=14.5,
                                   spaceAfter=6)
        self.lead = ParagraphStyle("lead", parent=self.body, keepWithNext=1)
        self.bullet = ParagraphStyle("bullet", parent=self.body, leftIndent=16, bulletIndent=4,
                                     spaceAfter=3, bulletColor=GREEN, bulletFontName="BodyBold")
        self.cell = ParagraphStyle("cell", parent=self.body, fontSize=9.5, leading=12.5,
                                   spaceAfter=0)
        self.head = ParagraphStyle("head", parent=self.cell, fontName="BodyBold",
                                   textColor=colors.white)
        self.h1 = ParagraphStyle("h1", fontName="Heavy", fontSize=30, leading=34,
                                 textColor=GREEN, spaceAfter=12)
        self.h2 = ParagraphStyle("h2", fontName="Heavy", fontSize=18, leading=22,
                                 textColor=GREEN, spaceBefore=10, spaceAfter=4, keepWithNext=1)
        self.caption = ParagraphStyle("caption", parent=self.body, fontSize=9, leading=11,
                                      alignment=TA_CENTER, textColor=colors.Color(.3, .3, .3))
        self.cover = ParagraphStyle("cover", fontName="Heavy", fontSize=34, leading=40,
                                    alignment=TA_CENTER, textColor=colors.Color(0, 1, 0.5))
        self.cover_small = ParagraphStyle("cover_small", parent=self.cover, fontName="Body",
                                          fontSize=13, leading=18,
                                          textColor=colors.Color(0.75, 1, 0))

    def game_text(self, match):
        number = int(match.group(1))
        if number not in self.texts:
            sys.exit(f"unknown text number {number}")
        return shown(self.texts[number][self.language])

    def inline(self, text):
        text = re.sub(r"\[\[(\d+)\]\]", self.game_text, text)
        text = escape(text)
        text = re.sub(r"\*\*(.+?)\*\*", r"<b>\1</b>", text)
        return re.sub(r"`(.+?)`", r'<font name="BodyBold" color="#5a7300">\1</font>', text)

    def picture(self, path, width_cm):
        image = Image(os.path.join(self.root, path))
        scale = width_cm * cm / image.imageWidth
        image.drawWidth, image.drawHeight = image.imageWidth * scale, image.imageHeight * scale
        return image

    def flowables(self, lines):
        story, cover, bullets, rows, paragraph = [], [], [], [], []

        def flush():
            if paragraph:
                text = " ".join(paragraph)
                # A paragraph that introduces what follows (ends in a colon) stays with it.
                style = self.lead if text.endswith(":") else self.body
                story.append(Paragraph(self.inline(text), style))
                paragraph.clear()
            if bullets:
                story.extend(Paragraph(self.inline(b), self.bullet, bulletText="•") for b in bullets)
                bullets.clear()
            if rows:
                # A short table stays on one page with the heading and line that lead into it.
                table = self.table(rows)
                if len(rows) < 12:
                    group = [table, Spacer(1, 8)]
                    while story and getattr(story[-1], "style", None) in (self.lead, self.h2):
                        group.insert(0, story.pop())
                    table = KeepTogether(group)
                story.append(table)
                rows.clear()

        for line in lines:
            line = line.rstrip("\n")
            if line.startswith("% "):
                cover.append(self.inline(line[2:]))
                continue
            if line.startswith("@contents "):
                flush()
                story += self.cover_page(cover)
                toc = TableOfContents()
                toc.levelStyles = [
                    ParagraphStyle("toc1", parent=self.body, fontName="BodyBold", fontSize=12,
                                   leading=18, leftIndent=0, firstLineIndent=0),
                    ParagraphStyle("toc2", parent=self.body, fontSize=10, leading=13,
                                   leftIndent=18, firstLineIndent=0, spaceAfter=0)]
                story += [Paragraph(escape(line[10:]), self.h1), toc]
                continue
            heading = re.match(r"(#{1,2}) (.*)", line)
            picture = re.match(r"!\[(.*)\]\((.+)\)\{([\d.]+)\}", line)
            if heading:
                flush()
                if len(heading.group(1)) == 1:
                    story.append(PageBreak())
                    story.append(Paragraph(self.inline(heading.group(2)), self.h1))
                else:
                    story.append(Paragraph(self.inline(heading.group(2)), self.h2))
            elif picture:
                flush()
                caption, paths, width = picture.group(1), picture.group(2).split(), float(picture.group(3))
                if len(paths) > 1:
                    row = Table([[self.picture(p, width) for p in paths]], hAlign="LEFT")
                    row.setStyle(TableStyle([("LEFTPADDING", (0, 0), (-1, -1), 2),
                                             ("VALIGN", (0, 0), (-1, -1), "MIDDLE")]))
                    story.append(row)
                else:
                    parts = [Spacer(1, 4), self.picture(paths[0], width)]
                    if caption:
                        parts.append(Paragraph(self.inline(caption), self.caption))
                    story.append(KeepTogether(parts + [Spacer(1, 6)]))
            elif line.startswith("- "):
                if paragraph or rows:
                    flush()
                bullets.append(line[2:])
            elif line.startswith("|"):
                if paragraph or bullets:
                    flush()
                cells = [c.strip() for c in line.strip().strip("|").split("|")]
                if not all(re.fullmatch(r":?-+:?", c) for c in cells):
                    rows.append(cells)
            elif not line.strip():
                flush()
            elif bullets and line.startswith("  "):
                bullets[-1] += " " + line.strip()
            else:
                paragraph.append(line.strip())
        flush()
        return story

    def table(self, rows):
        # Columns share the width by the length of their longest text, within limits, so that a
        # column of keys stays narrow and one of explanations gets the room.
        def length(text):  # a picture counts as the characters it is wide
            text = re.sub(r"\[\[(\d+)\]\]", self.game_text, text)
            picture = re.match(r"!\[\]\(\S+\)\{([\d.]+)\}\s*(.*)", text)
            return len(text) if not picture else float(picture.group(1)) * 6 + len(picture.group(2))

        def weight(column):
            return min(max(max(length(row[column]) for row in rows), 16), 60)
        weights = [weight(c) for c in range(len(rows[0]))]
        widths = [17 * cm * w / sum(weights) for w in weights]
        data = [[self.table_cell(c, self.head if r == 0 else self.cell) for c in row]
                for r, row in enumerate(rows)]
        table = Table(data, colWidths=widths, repeatRows=1, hAlign="LEFT")
        table.setStyle(TableStyle([
            ("BACKGROUND", (0, 0), (-1, 0), GREEN),
            ("ROWBACKGROUNDS", (0, 1), (-1, -1), [colors.white, LIGHT]),
            ("GRID", (0, 0), (-1, -1), 0.4, colors.Color(0, 0.55, 0)),
            ("VALIGN", (0, 0), (-1, -1), "TOP"),
            ("TOPPADDING", (0, 0), (-1, -1), 3), ("BOTTOMPADDING", (0, 0), (-1, -1), 4)]))
        return table

    def table_cell(self, text, style):
        """A cell's text, with the picture it may begin with set beside it."""
        picture = re.match(r"!\[\]\((\S+)\)\{([\d.]+)\}\s*(.*)", text)
        if not picture:
            return Paragraph(self.inline(text), style)
        image = self.picture(picture.group(1), float(picture.group(2)))
        pair = Table([[image, Paragraph(self.inline(picture.group(3)), style)]],
                     colWidths=[image.drawWidth + 6, None], hAlign="LEFT")
        pair.setStyle(TableStyle([("VALIGN", (0, 0), (-1, -1), "MIDDLE"),
                                  ("LEFTPADDING", (0, 0), (-1, -1), 0),
                                  ("TOPPADDING", (0, 0), (-1, -1), 0),
                                  ("BOTTOMPADDING", (0, 0), (-1, -1), 0)]))
        return pair

    def cover_page(self, cover):
        logo = self.picture("assets/pictures/LogoAnim20.png", 17)
        story = [Spacer(1, 3.5 * cm), logo, Spacer(1, 2.5 * cm)]
        if cover:
            story.append(Paragraph(cover[0], self.cover))
            story.append(Spacer(1, 1.2 * cm))
            story += [Paragraph(c, self.cover_small) for c in cover[1:]]
        story.append(Spacer(1, 2 * cm))
        vorlak = self.picture("assets/pictures/Vorlak0.png", 2.2)
        story += [vorlak, NextPageTemplate("page"), PageBreak()]
        return story


class Document(BaseDocTemplate):
    def __init__(self, path, title, footer, **kwargs):
        super().__init__(path, pagesize=A4, title=title, author="The SKARROW project",
                         leftMargin=2 * cm, rightMargin=2 * cm, topMargin=2 * cm,
                         bottomMargin=2 * cm, **kwargs)
        self.footer = footer
        frame = Frame(self.leftMargin, self.bottomMargin, self.width, self.height, id="f")
        self.addPageTemplates([PageTemplate("cover", [frame], onPage=self.black),
                               PageTemplate("page", [frame], onPage=self.decorate)])

    def black(self, canvas, doc):
        canvas.saveState()
        canvas.setFillColor(colors.black)
        canvas.rect(0, 0, A4[0], A4[1], stroke=0, fill=1)
        canvas.restoreState()

    def decorate(self, canvas, doc):
        canvas.saveState()
        canvas.setStrokeColor(GREEN)
        canvas.setLineWidth(1.5)
        canvas.line(2 * cm, 1.5 * cm, A4[0] - 2 * cm, 1.5 * cm)
        canvas.setFont("Body", 9)
        canvas.setFillColor(GREEN)
        canvas.drawString(2 * cm, 1.0 * cm, self.footer)
        canvas.drawRightString(A4[0] - 2 * cm, 1.0 * cm, str(doc.page))
        canvas.restoreState()

    def afterFlowable(self, flowable):
        if isinstance(flowable, Paragraph) and flowable.style.name in ("h1", "h2"):
            level = 0 if flowable.style.name == "h1" else 1
            if level == 0 and self.page <= 2:
                return  # the contents do not list themselves
            key = f"h{id(flowable)}"
            self.canv.bookmarkPage(key)
            self.canv.addOutlineEntry(flowable.getPlainText(), key, level=level)
            self.notify("TOCEntry", (level, flowable.getPlainText(), self.page, key))


def main():
    if len(sys.argv) != 6:
        sys.exit(__doc__)
    source, table, language, root, out = sys.argv[1:]
    texts = read_text_table(table)
    manual = Manual(texts, int(language), root)
    lines = open(source, encoding="utf-8").readlines()
    title = next((l[2:].strip() for l in lines if l.startswith("% ")), "SKARROW")
    story = manual.flowables(lines)
    os.makedirs(os.path.dirname(os.path.abspath(out)), exist_ok=True)
    temporary = out + ".part"
    document = Document(temporary, f"VIZUDUD! IZI ~ SKARROW: {manual.inline(title)}",
                        f"VIZUDUD! IZI ~ SKARROW · {manual.inline(title)}",
                        invariant=1)
    document.multiBuild(story)
    os.replace(temporary, out)  # never leave half a manual under its real name


if __name__ == "__main__":
    main()
