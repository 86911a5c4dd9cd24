#!/usr/bin/python3
"""Makes and prints Quorvel high-score files (data/EditorGraphics.dat).

The file holds 20 scrambled lines (see scrambled_lines.py): for places 1 to
10 the player's name (UTF-8), then the score in decimal.

  highscores.py make data/EditorGraphics.dat   writes the starting table
  highscores.py print FILE                     shows a table; exits 1 and
                                               says what is wrong when the
                                               file is damaged
"""

import argparse
import re
import sys

from scrambled_lines import read_lines, write_lines

PLACES = 10

# Easy to beat: a first won game of about 100 tiles at Novice scores more.
STARTING_TABLE = [
    ("Captain Tilebeard", 1500),
    ("Duchess Dumpling", 1350),
    ("Professor Pebble", 1200),
    ("Sir Stacksalot", 1050),
    ("Granny Gusto", 900),
    ("Pip the Panda", 750),
    ("Baron Bamboozle", 600),
    ("Lady Lanternfish", 450),
    ("Tiny Tortoise", 300),
    ("Mister Muddle", 150),
]


def shown(text: str) -> str:
    """Makes damaged text safe and short enough for a terminal."""
    text = "".join(c if c.isprintable() else "\ufffd" for c in text)
    return text if len(text) <= 30 else text[:27] + "..."


def table_bytes(entries: list[tuple[str, int]]) -> bytes:
    if len(entries) != PLACES:
        raise ValueError(f"a table has {PLACES} entries, not {len(entries)}")
    lines = []
    for name, score in entries:
        lines += [name.encode("utf-8"), str(score).encode("ascii")]
    return write_lines(lines)


def read_table(data: bytes) -> tuple[list[tuple[str, str]], list[str]]:
    """Returns the (name, score text) entries found and what is wrong with the file."""
    lines = read_lines(data)
    problems = []
    if len(lines) != 2 * PLACES:
        problems.append(f"{len(lines)} lines; a table has {2 * PLACES}")
    entries = []
    previous = None
    for place in range(1, min(PLACES, (len(lines) + 1) // 2) + 1):
        raw_name = lines[2 * place - 2]
        try:
            name = raw_name.decode("utf-8")
        except UnicodeDecodeError:
            name = raw_name.decode("utf-8", errors="replace")
            problems.append(f"place {place}: the name is not valid UTF-8")
        if 2 * place - 1 >= len(lines):
            problems.append(f"place {place}: the score is missing")
            entries.append((name, ""))
            break
        score = lines[2 * place - 1].decode("latin-1")
        if not re.fullmatch(r"[0-9]+", score):
            problems.append(f"place {place}: score '{shown(score)}' is not a number")
        elif previous is not None and int(score) > previous:
            problems.append(f"place {place}: score {score} is above the place before")
        else:
            previous = int(score)
        entries.append((name, score))
    return entries, problems


def run_print(path: str) -> int:
    try:
        with open(path, "rb") as table:
            entries, problems = read_table(table.read())
    except OSError as error:
        print(f"{path}: {error.strerror}", file=sys.stderr)
        return 1
    for place, (name, score) in enumerate(entries, start=1):
        print(f"{place:2}. {shown(name):<30} {shown(score)}")
    for problem in problems:
        print(f"{path}: {problem}", file=sys.stderr)
    return 1 if problems else 0


def run_make(path: str) -> int:
    try:
        with open(path, "wb") as table:
            table.write(table_bytes(STARTING_TABLE))
    except OSError as error:
        print(f"{path}: {error.strerror}", file=sys.stderr)
        return 1
    print(f"{path}: {PLACES} entries")
    return 0


def main(argv: list[str]) -> int:
    parser = argparse.ArgumentParser(
        prog="highscores.py", description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    commands = parser.add_subparsers(dest="command", required=True)
    commands.add_parser("make", help="write the starting table").add_argument("out")
    commands.add_parser("print", help="show a table in plain text").add_argument("file")
    args = parser.parse_args(argv)
    return run_make(args.out) if args.command == "make" else run_print(args.file)


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
