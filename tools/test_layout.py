#!/usr/bin/python3
"""Tests for layout.py and the layouts shipped in data/Layout."""

import contextlib
import io
import pathlib
import re
import sys
import tempfile
import unittest

import layout
from scrambled_lines import read_lines, write_lines

TOOLS = pathlib.Path(__file__).resolve().parent
SHIPPED = TOOLS.parent / "data" / "Layout"
SOURCES = TOOLS / "layouts"

# A small well-formed board: 3 + 2 + 1 = 6 tiles.
GOOD_ROWS = ["3000000000000000", "0200000000000000", "0000000000000001"] + ["0" * 16] * 9


def layout_file(count: str, rows: list[str], extra: list[str] = ()) -> bytes:
    return write_lines([line.encode("latin-1") for line in [count, *rows, *extra]])


def run_tool(*args: str) -> tuple[int, str, str]:
    out, err = io.StringIO(), io.StringIO()
    with contextlib.redirect_stdout(out), contextlib.redirect_stderr(err):
        code = layout.main(list(args))
    return code, out.getvalue(), err.getvalue()


class ScrambledFormat(unittest.TestCase):
    def test_bytes_are_flipped_and_lines_end_plain(self):
        self.assertEqual(layout_file("6", GOOD_ROWS)[:4], bytes([255 - ord("6"), 13, 10, 255 - ord("3")]))

    def test_bare_lf_and_missing_last_ending_are_read(self):
        stored = layout_file("6", GOOD_ROWS)
        self.assertEqual(read_lines(stored.replace(b"\r\n", b"\n")), read_lines(stored))
        self.assertEqual(read_lines(stored[:-2]), read_lines(stored))


class RoundTrip(unittest.TestCase):
    def test_grid_text_survives_encode_and_decode(self):
        grid = "# Test\n" + "\n".join(r.replace("0", ".") for r in GOOD_ROWS) + "\n"
        with tempfile.TemporaryDirectory() as folder:
            source, encoded = pathlib.Path(folder, "t.txt"), pathlib.Path(folder, "t.slo")
            source.write_text(grid)
            self.assertEqual(run_tool("encode", str(source), str(encoded))[0], 0)
            self.assertEqual(encoded.read_bytes(), layout_file("6", GOOD_ROWS))
            code, printed, _ = run_tool("decode", str(encoded))
        self.assertEqual(code, 0)
        self.assertIn("6 tiles", printed)
        self.assertEqual(layout.parse_grid(printed), layout.parse_grid(grid))

    def test_decoded_file_encodes_to_the_same_bytes(self):
        data = layout_file("6", GOOD_ROWS)
        heights = layout.decode_layout(data)
        self.assertEqual(layout.encode_layout(layout.parse_grid(layout.format_grid(heights))), data)


class CheckRefusesBadFiles(unittest.TestCase):
    BAD = [
        ("height 6", layout_file("9", ["6" + "0" * 15, "3" + "0" * 15] + ["0" * 16] * 10), "height 6 is above 5"),
        ("count 0", layout_file("0", ["0" * 16] * 12), "tile count 0 is below 1"),
        ("negative count", layout_file("-6", GOOD_ROWS), "tile count -6 is below 1"),
        ("count off the sum", layout_file("7", GOOD_ROWS), "tile count 7 differs from the sum of the heights, 6"),
        ("short grid line", layout_file("6", GOOD_ROWS[:5] + ["0" * 15] + GOOD_ROWS[6:]), "line 7: 15 characters"),
        ("non-digit", layout_file("6", GOOD_ROWS[:2] + ["000x000000000001"] + GOOD_ROWS[3:]), "line 4: 'x' is not a digit"),
        ("count not a number", layout_file("six", GOOD_ROWS), "'six' is not a decimal integer"),
        ("12 lines", layout_file("6", GOOD_ROWS[:11]), "12 lines; a layout has 13"),
        ("empty file", b"", "0 lines"),
    ]

    def test_each_bad_file_is_refused_with_its_reason(self):
        for name, data, reason in self.BAD:
            with self.subTest(name), tempfile.TemporaryDirectory() as folder:
                path = pathlib.Path(folder, "bad.slo")
                path.write_bytes(data)
                code, _, err = run_tool("check", str(path))
                self.assertNotEqual(code, 0)
                self.assertIn(str(path), err)
                self.assertIn(reason, err)

    def test_one_bad_file_fails_the_whole_check(self):
        with tempfile.TemporaryDirectory() as folder:
            good, bad = pathlib.Path(folder, "good.slo"), pathlib.Path(folder, "bad.slo")
            good.write_bytes(layout_file("6", GOOD_ROWS))
            bad.write_bytes(layout_file("5", GOOD_ROWS))
            code, printed, err = run_tool("check", str(good), str(bad))
        self.assertEqual(code, 1)
        self.assertIn("good.slo: ok, 6 tiles", printed)
        self.assertIn("bad.slo", err)

    def test_longer_lines_and_extra_lines_are_accepted(self):
        data = layout_file("6", [row + "99" for row in GOOD_ROWS], extra=["trailing note"])
        self.assertEqual(sum(map(sum, layout.decode_layout(data))), 6)


class EncodeRefusesBadGrids(unittest.TestCase):
    ROWS = [r.replace("0", ".") for r in GOOD_ROWS]
    BAD = [
        ("height 6", ["6" + "." * 15] + ROWS[1:], "height 6 is above 5"),
        ("empty board", ["." * 16] * 12, "no tiles"),
        ("11 rows", ROWS[:11], "found 11 grid lines"),
        ("13 rows", ROWS + ["." * 16], "found 13 grid lines"),
        ("short row", ROWS[:3] + ["." * 15] + ROWS[4:], "15 cells"),
        ("bad character", ROWS[:1] + ["..x" + "." * 13] + ROWS[2:], "'x' is neither"),
    ]

    def test_each_bad_grid_is_refused_and_writes_nothing(self):
        for name, rows, reason in self.BAD:
            with self.subTest(name), tempfile.TemporaryDirectory() as folder:
                source, encoded = pathlib.Path(folder, "g.txt"), pathlib.Path(folder, "g.slo")
                source.write_text("# bad\n" + "\n".join(rows) + "\n")
                code, _, err = run_tool("encode", str(source), str(encoded))
                self.assertEqual(code, 1)
                self.assertIn(reason, err)
                self.assertFalse(encoded.exists())


class ShippedLayouts(unittest.TestCase):
    def setUp(self):
        self.files = sorted(SHIPPED.glob("*.slo"))

    def test_every_shipped_layout_passes_the_check(self):
        self.assertGreaterEqual(len(self.files), 8)
        code, _, err = run_tool("check", *map(str, self.files))
        self.assertEqual(code, 0, err)

    def test_sizes_and_names_suit_the_game(self):
        counts = {f.stem: sum(map(sum, layout.decode_layout(f.read_bytes()))) for f in self.files}
        for name, count in counts.items():
            with self.subTest(name):
                self.assertRegex(name, r"^[A-Z][a-z]+( [A-Z][a-z]+)?$")
                self.assertTrue(60 <= count <= 150, count)
        self.assertEqual(max(counts, key=counts.get), "Big")
        self.assertTrue(any(count % 2 for count in counts.values()), "no layout with an odd tile count")

    def test_each_layout_is_encoded_from_its_source(self):
        sources = {s.stem: s for s in SOURCES.glob("*.txt")}
        self.assertEqual(sorted(sources), [f.stem for f in self.files])
        for encoded in self.files:
            with self.subTest(encoded.stem):
                text = sources[encoded.stem].read_text()
                self.assertTrue(re.match(rf"# {encoded.stem}\b", text), "first line must name the layout")
                self.assertEqual(layout.encode_layout(layout.parse_grid(text)), encoded.read_bytes())


if __name__ == "__main__":
    sys.exit(not unittest.main(exit=False).result.wasSuccessful())
