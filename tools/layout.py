#!/usr/bin/python3
"""Encodes, decodes and checks Quorvel layout files (data/Layout/*.slo).

A layout is a board of 12 rows by 16 columns; each cell holds a stack of
0 to 5 tiles. The readable grid form, used by the sources in tools/layouts/,
is 12 lines of 16 characters: a digit 0..5 gives the stack height of that
cell, '.' stands for 0. Lines starting with '#' are comments; blank lines
are skipped.

Making a new layout:
  1. Copy a grid, e.g. tools/layouts/Pyramid.txt, to tools/layouts/NAME.txt
     and put the layout's name in its first comment line. NAME is what the
     game shows: one or two plain words.
  2. Draw the stacks. Keep the total between about 60 and 150 tiles (the
     game is lost at the starting count plus a quarter) and leave plenty of
     free tiles at the start: a tile is free unless the stacks right and
     left of it in its row both reach its layer, so row ends, stacks
     standing alone and stacks beside gaps or lower stacks are free.
  3. tools/layout.py encode tools/layouts/NAME.txt data/Layout/NAME.slo
  4. tools/layout.py check data/Layout/*.slo
     tools/layout.py decode data/Layout/NAME.slo   (to look at it again)

The file holds 13 scrambled lines (see scrambled_lines.py): the tile count
in decimal, then the 12 rows of 16 digits, top row first.
"""

import argparse
import re
import sys

from scrambled_lines import read_lines, write_lines

ROWS = 12
COLUMNS = 16
MAX_HEIGHT = 5
DIGITS = "0123456789"


class LayoutError(Exception):
    """A grid or layout file that is not well-formed; the text says why."""


def check_heights(heights: list[list[int]]) -> int:
    """Checks the height range and returns the tile count."""
    for row, line in enumerate(heights, start=1):
        for column, height in enumerate(line, start=1):
            if height > MAX_HEIGHT:
                raise LayoutError(
                    f"row {row}, column {column}: height {height} is above {MAX_HEIGHT}")
    count = sum(map(sum, heights))
    if count < 1:
        raise LayoutError("the board holds no tiles")
    return count


def parse_grid(text: str) -> list[list[int]]:
    """Reads the readable grid form."""
    rows = [(number, line.rstrip()) for number, line in enumerate(text.splitlines(), start=1)
            if line.strip() and not line.startswith("#")]
    if len(rows) != ROWS:
        raise LayoutError(f"found {len(rows)} grid lines; a grid has {ROWS}")
    heights = []
    for number, line in rows:
        if len(line) != COLUMNS:
            raise LayoutError(f"line {number}: {len(line)} cells; a grid line has {COLUMNS}")
        bad = next((c for c in line if c != "." and c not in DIGITS), None)
        if bad is not None:
            raise LayoutError(f"line {number}: {bad!r} is neither a digit nor '.'")
        heights.append([0 if c == "." else int(c) for c in line])
    check_heights(heights)
    return heights


def format_grid(heights: list[list[int]]) -> str:
    """Writes the readable grid form, headed by the tile count."""
    rows = ["".join(str(h) if h else "." for h in line) for line in heights]
    return f"# {sum(map(sum, heights))} tiles\n" + "\n".join(rows) + "\n"


def encode_layout(heights: list[list[int]]) -> bytes:
    count = check_heights(heights)
    lines = [str(count)] + ["".join(map(str, line)) for line in heights]
    return write_lines([line.encode("ascii") for line in lines])


def decode_layout(data: bytes) -> list[list[int]]:
    """Reads a layout file, refusing one that is not well-formed."""
    lines = [line.decode("latin-1") for line in read_lines(data)]
    if len(lines) < 1 + ROWS:
        raise LayoutError(
            f"{len(lines)} lines; a layout has {1 + ROWS}: the tile count, then {ROWS} grid rows")
    if not re.fullmatch(r"[+-]?[0-9]+", lines[0]):
        raise LayoutError(f"line 1: tile count {lines[0]!r} is not a decimal integer")
    count = int(lines[0])
    heights = []
    for number, line in enumerate(lines[1:1 + ROWS], start=2):
        cells = line[:COLUMNS]
        if len(cells) < COLUMNS:
            raise LayoutError(f"line {number}: {len(cells)} characters; a grid row needs {COLUMNS} digits")
        bad = next((c for c in cells if c not in DIGITS), None)
        if bad is not None:
            raise LayoutError(f"line {number}: {bad!r} is not a digit")
        heights.append([int(c) for c in cells])
    if count < 1:
        raise LayoutError(f"line 1: tile count {count} is below 1")
    total = check_heights(heights)
    if count != total:
        raise LayoutError(f"line 1: tile count {count} differs from the sum of the heights, {total}")
    return heights


def run_encode(grid_path: str, out_path: str) -> None:
    with open(grid_path, encoding="utf-8") as source:
        heights = parse_grid(source.read())
    with open(out_path, "wb") as out:
        out.write(encode_layout(heights))
    print(f"{out_path}: {sum(map(sum, heights))} tiles")


def run_decode(path: str) -> None:
    with open(path, "rb") as layout:
        print(format_grid(decode_layout(layout.read())), end="")


def run_check(paths: list[str]) -> bool:
    all_good = True
    for path in paths:
        try:
            with open(path, "rb") as layout:
                heights = decode_layout(layout.read())
        except (OSError, LayoutError) as error:
            print(f"{path}: {error}", file=sys.stderr)
            all_good = False
        else:
            tallest = max(map(max, heights))
            print(f"{path}: ok, {sum(map(sum, heights))} tiles, stacks up to {tallest} high")
    return all_good


def main(argv: list[str]) -> int:
    parser = argparse.ArgumentParser(
        prog="layout.py", description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    commands = parser.add_subparsers(dest="command", required=True)
    encode = commands.add_parser("encode", help="readable grid to layout file")
    encode.add_argument("grid")
    encode.add_argument("out")
    decode = commands.add_parser("decode", help="print a layout file as a readable grid")
    decode.add_argument("layout")
    check = commands.add_parser("check", help="check that layout files are well-formed")
    check.add_argument("layouts", nargs="+")
    args = parser.parse_args(argv)

    if args.command == "check":
        return 0 if run_check(args.layouts) else 1
    path = args.grid if args.command == "encode" else args.layout
    try:
        if args.command == "encode":
            run_encode(args.grid, args.out)
        else:
            run_decode(args.layout)
    except (OSError, LayoutError) as error:
        print(f"{path}: {error}", file=sys.stderr)
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
