#!/usr/bin/python3
"""Tests for highscores.py and the shipped starting table."""

import contextlib
import io
import pathlib
import sys
import tempfile
import unittest

import highscores
from scrambled_lines import read_lines, write_lines

SHIPPED = pathlib.Path(__file__).resolve().parent.parent / "data" / "EditorGraphics.dat"


def run_tool(*args: str) -> tuple[int, str, str]:
    out, err = io.StringIO(), io.StringIO()
    with contextlib.redirect_stdout(out), contextlib.redirect_stderr(err):
        code = highscores.main(list(args))
    return code, out.getvalue(), err.getvalue()


def print_file(data: bytes) -> tuple[int, str, str]:
    with tempfile.TemporaryDirectory() as folder:
        path = pathlib.Path(folder, "scores.dat")
        path.write_bytes(data)
        return run_tool("print", str(path))


def plain_lines(*lines: str) -> bytes:
    return write_lines([line.encode("utf-8") for line in lines])


class StartingTable(unittest.TestCase):
    def test_make_writes_twenty_scrambled_lines(self):
        with tempfile.TemporaryDirectory() as folder:
            path = pathlib.Path(folder, "scores.dat")
            self.assertEqual(run_tool("make", str(path))[0], 0)
            data = path.read_bytes()
        self.assertEqual(data.count(b"\r\n"), 20)
        self.assertTrue(data.endswith(b"\r\n"))
        self.assertNotIn(b"Captain", data)
        lines = read_lines(data)
        self.assertEqual(lines[0], highscores.STARTING_TABLE[0][0].encode())
        self.assertEqual(lines[1], str(highscores.STARTING_TABLE[0][1]).encode())
        self.assertEqual(data, highscores.table_bytes(highscores.STARTING_TABLE))

    def test_ladder_is_friendly(self):
        scores = [score for _, score in highscores.STARTING_TABLE]
        self.assertEqual(len(scores), 10)
        self.assertEqual(scores, sorted(scores, reverse=True))
        self.assertLessEqual(scores[0], 3000)
        self.assertGreater(scores[-1], 0)
        self.assertEqual(len({name for name, _ in highscores.STARTING_TABLE}), 10)

    def test_shipped_file_is_the_starting_table(self):
        self.assertEqual(SHIPPED.read_bytes(), highscores.table_bytes(highscores.STARTING_TABLE))
        code, printed, err = print_file(SHIPPED.read_bytes())
        self.assertEqual((code, err), (0, ""))
        self.assertEqual(printed.splitlines()[0].split(), ["1.", "Captain", "Tilebeard", "1500"])
        self.assertEqual(len(printed.splitlines()), 10)

    def test_table_needs_ten_entries(self):
        with self.assertRaises(ValueError):
            highscores.table_bytes(highscores.STARTING_TABLE[:9])


class Utf8Names(unittest.TestCase):
    NAMES = ["大熊", "Åsa Øberg", "Zoë", "Ñandú", "Смелый кот", "🐉 Drako"]

    def test_names_round_trip_exactly(self):
        entries = list(zip(self.NAMES, range(2000, 1000, -100))) + highscores.STARTING_TABLE[6:]
        data = highscores.table_bytes(entries)
        # 0xE5 of 大 is stored as 26, which must not end the file for the reader.
        self.assertIn(bytes([26]), data)
        found, problems = highscores.read_table(data)
        self.assertEqual(problems, [])
        self.assertEqual([name for name, _ in found], [name for name, _ in entries])
        code, printed, _ = print_file(data)
        self.assertEqual(code, 0)
        self.assertIn("大熊", printed)


class DamagedFiles(unittest.TestCase):
    GOOD = [line for name, score in highscores.STARTING_TABLE for line in (name, str(score))]
    CASES = [
        ("seven lines", plain_lines(*GOOD[:7]),
         ["Sir Stacksalot"], ["7 lines; a table has 20", "place 4: the score is missing"]),
        ("score not a number", plain_lines(*GOOD[:3], "lots", *GOOD[4:]),
         ["Duchess Dumpling", "lots", "Mister Muddle"], ["place 2: score 'lots' is not a number"]),
        ("negative score", plain_lines(*GOOD[:19], "-5"), ["-5"], ["place 10: score '-5' is not a number"]),
        ("scores out of order", plain_lines(*GOOD[:3], "9999", *GOOD[4:]),
         ["9999"], ["place 2: score 9999 is above the place before"]),
        ("extra lines", plain_lines(*GOOD, "Stowaway", "5"), ["Mister Muddle"], ["22 lines; a table has 20"]),
        ("broken UTF-8", write_lines([b"Bad \xff name", b"100"] + [line.encode() for line in GOOD[2:]]),
         ["Bad \ufffd name"], ["place 1: the name is not valid UTF-8"]),
        ("empty file", b"", [], ["0 lines; a table has 20"]),
        ("garbage", write_lines([b"\x1b[2J" + b"x" * 40, b"\x07" * 50]),
         ["\ufffd[2Jxxxxxxxxxxxxxxxxxxxxxxx..."], ["place 1: score '\ufffd\ufffd"]),
    ]

    def test_damage_is_reported_after_printing_what_is_there(self):
        for name, data, shown, reasons in self.CASES:
            with self.subTest(name):
                code, printed, err = print_file(data)
                self.assertEqual(code, 1)
                for text in shown:
                    self.assertIn(text, printed)
                for reason in reasons:
                    self.assertIn(reason, err)

    def test_missing_file_is_reported(self):
        code, _, err = run_tool("print", "/nonexistent/scores.dat")
        self.assertEqual(code, 1)
        self.assertIn("/nonexistent/scores.dat", err)


if __name__ == "__main__":
    sys.exit(not unittest.main(exit=False).result.wasSuccessful())
