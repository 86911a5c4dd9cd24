#!/usr/bin/python3
"""Checks the screen pictures in assets/ against what the game relies on:
sizes, keyed-out button surrounds, headings clear of the controls, menu
labels in their bands and highlights that stay inside the copied blocks.

    /usr/bin/python3 tools/pictures/screens_test.py
"""

import itertools
import os
import struct
import unittest

try:
    from PIL import Image, ImageChops
except ImportError:
    # Only a machine that remakes the pictures needs PIL; the pictures change only there.
    raise unittest.SkipTest(
        "python3-pil is not installed (scripts/setup.sh --tools installs it)") from None

from screens_buttons import button
from screens_icon import icon
from screens_layout import BUTTON_SIZES, DIALOGS
from screens_menu import (
    BAND_ROWS, BAND_STEP, FIRST_BAND, GLYPHS_ORIGIN, GLYPHS_SIZE, HIGHLIGHT_SIZE, ITEMS,
    LABEL_COLUMNS, item_lettering, main_menu_pictures,
)

ASSETS = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "assets")
BLACK = (0, 0, 0)


def asset(name):
    return os.path.join(ASSETS, name)


def black_reachable_from_edges(picture):
    """All exactly-black pixels connected to the picture's border."""
    w, h = picture.size
    px = picture.load()
    seen = set()
    todo = [(x, y) for x in range(w) for y in (0, h - 1)]
    todo += [(x, y) for y in range(h) for x in (0, w - 1)]
    while todo:
        x, y = todo.pop()
        if (x, y) in seen or not (0 <= x < w and 0 <= y < h) or px[x, y] != BLACK:
            continue
        seen.add((x, y))
        todo += [(x + 1, y), (x - 1, y), (x, y + 1), (x, y - 1)]
    return seen


def red_ink_box(picture):
    """Bounding box of strongly red pixels (heading letters), or None."""
    r, g, b = picture.split()
    strong = r.point(lambda v: 255 if v > 150 else 0)
    weak_g = g.point(lambda v: 255 if v < 90 else 0)
    weak_b = b.point(lambda v: 255 if v < 90 else 0)
    return ImageChops.multiply(ImageChops.multiply(strong, weak_g), weak_b).getbbox()


def changed_box(a, b, threshold):
    diff = ImageChops.difference(a, b).convert("L")
    return diff.point(lambda v: 255 if v > threshold else 0).getbbox()


class ButtonTest(unittest.TestCase):
    def test_buttons(self):
        for (word, size), k in itertools.product(BUTTON_SIZES.items(), (1, 2)):
            with self.subTest(word=word, k=k):
                path = asset("Button%s%s.bmp" % (word, "@2x" if k == 2 else ""))
                size = (size[0] * k, size[1] * k)
                with open(path, "rb") as f:
                    header = f.read(54)
                bits, compression = struct.unpack("<HI", header[28:34])
                self.assertEqual((bits, compression), (24, 0), "24-bit uncompressed BMP")
                picture = Image.open(path).convert("RGB")
                self.assertEqual(picture.size, size)
                w, h = size
                self.assertEqual(picture.getpixel((0, h - 1)), BLACK)
                surround = black_reachable_from_edges(picture)
                black = [(x, y) for x in range(w) for y in range(h)
                         if picture.getpixel((x, y)) == BLACK]
                self.assertEqual(len(black), len(surround), "black pixel inside the oval")
                self.assertGreater(1 - len(surround) / (w * h), 0.7, "oval fills the picture")
                centre = picture.crop((w // 4, h // 4, 3 * w // 4, 3 * h // 4)).convert("L")
                self.assertLess(centre.getextrema()[0], 80, "dark lettering in the middle")

    def test_files_are_up_to_date(self):
        for (word, size), k in itertools.product(BUTTON_SIZES.items(), (1, 2)):
            with self.subTest(word=word, k=k):
                stored = Image.open(asset("Button%s%s.bmp" % (word, "@2x" if k == 2 else "")))
                self.assertIsNone(changed_box(stored.convert("RGB"), button(word, size, k), 0))
        stored = Image.open(asset("icon/quorvel.png")).convert("RGBA")
        self.assertIsNone(ImageChops.difference(stored, icon()).getbbox())


class DialogTest(unittest.TestCase):
    def test_backgrounds(self):
        for dialog in DIALOGS:
            with self.subTest(file=dialog.file):
                picture = Image.open(asset(dialog.file))
                self.assertEqual((picture.format, picture.size), ("JPEG", (800, 600)))
                box = red_ink_box(picture.convert("RGB"))
                self.assertIsNotNone(box, "a red heading")
                left, top, right, bottom = dialog.heading_box
                self.assertGreaterEqual(box[0], left)
                self.assertGreaterEqual(box[1], top)
                self.assertLessEqual(box[2], right)
                self.assertLessEqual(box[3], bottom, "heading runs into the controls")
                self.assertGreater(box[2] - box[0], (right - left) / 3, "heading too small")


class MenuTest(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.menu, cls.glyphs = main_menu_pictures()

    def blocks(self):
        for n in range(len(ITEMS)):
            top = n * BAND_STEP
            yield n, (0, top, HIGHLIGHT_SIZE[0], top + HIGHLIGHT_SIZE[1])

    def test_labels_sit_in_their_bands(self):
        for n in range(len(ITEMS)):
            with self.subTest(item=ITEMS[n]):
                left, top, right, bottom = item_lettering(n).ink_box()
                band_top = FIRST_BAND + n * BAND_STEP
                self.assertGreaterEqual(left, LABEL_COLUMNS[0])
                self.assertLessEqual(right, LABEL_COLUMNS[1] + 1)
                self.assertGreaterEqual(top, band_top)
                self.assertLessEqual(bottom, band_top + BAND_ROWS)
                middle = (top + bottom) / 2 - band_top
                self.assertAlmostEqual(middle, BAND_ROWS / 2, delta=1.5)
                self.assertAlmostEqual((left + right) / 2, 398, delta=1.5)

    def test_highlights_stay_inside_the_copied_blocks(self):
        left, top = GLYPHS_ORIGIN
        plain = self.menu.crop((left, top, left + GLYPHS_SIZE[0], top + GLYPHS_SIZE[1]))
        self.assertEqual(self.glyphs.size, (327, 370))
        for n, block in self.blocks():
            band = (0, n * BAND_STEP, GLYPHS_SIZE[0], (n + 1) * BAND_STEP)
            with self.subTest(item=ITEMS[n]):
                changed = changed_box(plain.crop(band), self.glyphs.crop(band), 0)
                self.assertIsNotNone(changed, "item not highlighted")
                width, height = HIGHLIGHT_SIZE
                self.assertLessEqual(changed[2], width)
                self.assertLessEqual(changed[3], height)
                self.assertGreater(changed[2] - changed[0], width / 3, "highlight too small")

    def test_encoded_pictures_match_outside_the_highlights(self):
        menu = Image.open(asset("MainMenu.jpg"))
        glyphs = Image.open(asset("MenuGlyphs.jpg"))
        self.assertEqual(menu.size, (800, 600))
        self.assertEqual(glyphs.size, GLYPHS_SIZE)
        self.assertEqual(menu.quantization, glyphs.quantization, "same JPEG quality")
        left, top = GLYPHS_ORIGIN
        plain = menu.convert("RGB").crop((left, top, left + GLYPHS_SIZE[0], top + GLYPHS_SIZE[1]))
        lit = glyphs.convert("RGB")
        for n, block in self.blocks():
            # Blank out each block in both pictures: what is left must agree.
            plain.paste(BLACK, block)
            lit.paste(BLACK, block)
        self.assertIsNone(changed_box(plain, lit, 16), "glyphs differ from the menu")


class IconTest(unittest.TestCase):
    def test_icon(self):
        picture = Image.open(asset("icon/quorvel.png"))
        self.assertEqual((picture.mode, picture.size), ("RGBA", (256, 256)))
        alpha = picture.getchannel("A")
        self.assertEqual(alpha.getpixel((0, 0)), 0, "transparent corner")
        self.assertEqual(alpha.getpixel((128, 128)), 255, "opaque middle")
        small = picture.resize((48, 48), Image.LANCZOS).convert("RGB")
        self.assertIsNotNone(red_ink_box(small), "the red Q still shows at 48 px")


if __name__ == "__main__":
    unittest.main()
