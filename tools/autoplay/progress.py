#!/usr/bin/python3
"""How far the autoplayer's games get, as a chart and a table.

Reads the JSON lines of skarrow_autoplay (a file, or standard input), counts for every level and
section how many of the games reached it, and draws one bar per section, grouped by level, into a
PNG file. Prints per level how many games reached it and how many won its final section.

Usage: build/tests/skarrow_autoplay --games 200 --seed 1 | tools/autoplay/progress.py [-o chart.png]
       tools/autoplay/progress.py games.jsonl -o chart.png
"""
import argparse
import json
import sys

from PIL import Image, ImageDraw, ImageFont

LEVELS, SECTIONS = 9, 10
COLOURS = [(46, 139, 87), (60, 179, 113), (154, 205, 50), (218, 165, 32), (255, 140, 0),
           (255, 99, 71), (220, 20, 60), (186, 85, 211), (106, 90, 205)]


def furthest(lines):
    """(level, section) reached by each game; a completed game counts as past level 9."""
    reached = []
    for line in lines:
        line = line.strip()
        if not line.startswith("{"):
            continue
        game = json.loads(line)
        if "game" not in game:
            continue
        if game.get("outcome") == "completed":
            reached.append((LEVELS + 1, 0))
        else:
            reached.append((game["level"], game["section"]))
    return reached


def counts(reached):
    """How many games reached each (level, section), section 10 being the final."""
    return {(level, section): sum(1 for r in reached if r >= (level, section))
            for level in range(1, LEVELS + 1) for section in range(1, SECTIONS + 1)}


def draw(reached, path):
    games = len(reached)
    table = counts(reached)
    bar, gap, left, top, height = 11, 6, 60, 50, 360
    width = left + LEVELS * (SECTIONS * bar + gap) + 20
    image = Image.new("RGB", (width, top + height + 60), (255, 255, 255))
    pen = ImageDraw.Draw(image)
    font = ImageFont.load_default()
    pen.text((left, 12), f"How far {games} autoplayed games from Start Game got: "
             "games that reached each level and section (the darker last bar of each level is its final)",
             fill=(0, 0, 0), font=font)
    for tenth in range(0, 11):
        y = top + height - height * tenth / 10
        pen.line([(left - 4, y), (width - 20, y)], fill=(225, 225, 225))
        pen.text((8, y - 6), f"{games * tenth // 10:>5}", fill=(80, 80, 80), font=font)
    x = left
    for level in range(1, LEVELS + 1):
        for section in range(1, SECTIONS + 1):
            n = table[(level, section)]
            h = height * n / games if games else 0
            colour = COLOURS[level - 1]
            if section == SECTIONS:
                colour = tuple(c // 2 for c in colour)  # the final section, darker
            pen.rectangle([x, top + height - h, x + bar - 2, top + height], fill=colour)
            x += bar
        pen.text((x - SECTIONS * bar + 2, top + height + 8), f"level {level}", fill=(0, 0, 0),
                 font=font)
        x += gap
    done = sum(1 for r in reached if r[0] > LEVELS)
    pen.text((left, top + height + 30), f"completed all nine levels: {done} of {games}",
             fill=(0, 0, 0), font=font)
    image.save(path)


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("games", nargs="?", help="JSON lines of skarrow_autoplay (default: stdin)")
    parser.add_argument("-o", "--output", default="autoplay-progress.png", help="the PNG to write")
    args = parser.parse_args()
    lines = open(args.games, encoding="utf-8") if args.games else sys.stdin
    reached = furthest(lines)
    if not reached:
        sys.exit("progress.py: no games in the input")
    table = counts(reached)
    games = len(reached)
    print(f"{games} games from Start Game")
    for level in range(1, LEVELS + 1):
        got = table[(level, 1)]
        final = table[(level, SECTIONS)]
        won = table[(level + 1, 1)] if level < LEVELS else sum(1 for r in reached if r[0] > LEVELS)
        if got == 0:
            break
        print(f"level {level}: reached by {got}, its final by {final}, won by {won}"
              f" ({100 * won / final:.0f}% of finals)" if final else
              f"level {level}: reached by {got}, its final by none")
    draw(reached, args.output)
    print(f"chart: {args.output}")


if __name__ == "__main__":
    main()
