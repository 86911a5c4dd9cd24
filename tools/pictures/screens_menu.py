"""The title screen and its highlighted menu items.

Both pictures come from one rendering: the highlighted copy differs only
inside each item's glow oval, so the game can copy a band of the glyph
picture over the menu to light up one item.
"""

import random

from PIL import Image, ImageChops, ImageDraw

from screens_landscape import with_hills
from screens_paint import blur, ellipse_mask, radial_glow, rectangles_mask, scale_mask
from screens_sky import Moon, night_sky
from screens_lettering import DARK_RED, RED_FILL, Lettering, font

SIZE = (800, 600)
ITEMS = ["NEW GAME", "LOAD GAME", "INSTRUCTIONS", "HIGH SCORES", "EXIT"]
CENTRE_X = 398
FIRST_BAND = 171
BAND_STEP = 74
BAND_ROWS = 73  # of each band that the game shows
GLYPHS_ORIGIN = (235, FIRST_BAND)
GLYPHS_SIZE = (327, BAND_STEP * len(ITEMS))
HIGHLIGHT_SIZE = (326, BAND_ROWS)  # the block of a band the game copies
LABEL_COLUMNS = (240, 555)

TITLE = "Quorvel"
TITLE_CENTRE = (CENTRE_X, 86)
DIVIDER_Y = 156
MOON = Moon((706, 96), 50)
GOLD = (232, 186, 82)

LABEL_SIZE = 26
LABEL_SPACING = 3
LABEL_FILL = [(0, (206, 224, 255)), (255, (146, 178, 232))]
LABEL_EDGE = (8, 12, 34)
LIT_FILL = (252, 253, 255)
OVAL_HEIGHT = 56
OVAL_MARGIN = 32  # on each side of the word
OVAL_CLEARANCE = 9  # kept free at the block's ends for the oval's soft edge
OVAL_COLOUR = (200, 222, 255)


def item_centre(n):
    return (CENTRE_X, FIRST_BAND + n * BAND_STEP + (BAND_ROWS - 1) / 2)


def oval_box(n):
    """The glow oval behind item n, in screen pixels (left, top, right, bottom)."""
    half = min(_label_width(ITEMS[n]) / 2 + OVAL_MARGIN, HIGHLIGHT_SIZE[0] / 2 - OVAL_CLEARANCE)
    cx, cy = item_centre(n)
    return (cx - half, cy - OVAL_HEIGHT / 2, cx + half, cy + OVAL_HEIGHT / 2)


def _label_width(text):
    face = font(LABEL_SIZE)
    return sum(face.getlength(c) for c in text) + LABEL_SPACING * (len(text) - 1)


def main_menu_pictures(k=1):
    """(MainMenu, MenuGlyphs) as RGB images at k pixels a point, before encoding: the
    soft backdrop enlarged, the lettering and highlights drawn at that size."""
    rng = random.Random(606)
    menu = _backdrop(rng)
    if k > 1:
        menu = menu.resize((SIZE[0] * k, SIZE[1] * k), Image.LANCZOS)
    menu = _title(menu, k)
    menu = _divider(menu, k)
    labels = [item_lettering(n, k) for n in range(len(ITEMS))]
    for letters in labels:
        menu = letters.shadow(menu, (k, 2 * k), 2 * k, 0.9)
        menu = letters.paint(menu, LABEL_FILL, LABEL_EDGE)
    lit = menu
    for n, letters in enumerate(labels):
        lit = _highlight(lit, n, letters, k)
    left, top = GLYPHS_ORIGIN
    glyphs = lit.crop((left * k, top * k, (left + GLYPHS_SIZE[0]) * k, (top + GLYPHS_SIZE[1]) * k))
    return menu, glyphs


def _backdrop(rng):
    menu_area = [(LABEL_COLUMNS[0], FIRST_BAND, LABEL_COLUMNS[1] - LABEL_COLUMNS[0],
                  BAND_STEP * len(ITEMS))]
    calm = scale_mask(rectangles_mask(SIZE, menu_area, grow=10, softness=30), 0.75)
    # A bank of cloud drifting across the lower half of the moon.
    cx, cy = MOON.centre
    gather = radial_glow(SIZE, (cx - 10, cy + 40), 150, falloff=1.5)
    sky = night_sky(SIZE, rng.randrange(1 << 30), calm, MOON, cover=0.52, gather=gather)
    return with_hills(sky, rng)


def _title(picture, k):
    face = font(104 * k)
    spacing = 2 * k
    centre = (TITLE_CENTRE[0] * k, TITLE_CENTRE[1] * k)
    outer = Lettering(picture.size, TITLE, face, centre, spacing, stroke=6 * k)
    gold = Lettering(picture.size, TITLE, face, centre, spacing, stroke=3 * k)
    out = outer.shadow(picture, (0, 0), 16 * k, 0.6)
    out = outer.shadow(out, (4 * k, 6 * k), 4 * k, 0.9)
    out = outer.paint(out, DARK_RED, DARK_RED)
    out = gold.paint(out, GOLD, GOLD)
    return gold.paint(out, RED_FILL)


def _divider(picture, k):
    """A thin gold rule with a diamond in the middle between title and menu."""
    s = 4 * k
    cx, cy = CENTRE_X * s, DIVIDER_Y * s
    reach, diamond = 120 * s, 6 * s
    big = Image.new("L", (picture.width * 4, picture.height * 4), 0)
    draw = ImageDraw.Draw(big)
    for side in (-1, 1):
        # Tapers from 3 px at the diamond to a point at the end.
        draw.polygon([(cx + side * diamond, cy - 1.5 * s), (cx + side * reach, cy),
                      (cx + side * diamond, cy + 1.5 * s)], fill=255)
        dot = cx + side * (diamond + 10 * s)
        draw.ellipse((dot - 2.5 * s, cy - 2.5 * s, dot + 2.5 * s, cy + 2.5 * s), fill=255)
    draw.polygon([(cx - diamond, cy), (cx, cy - diamond), (cx + diamond, cy),
                  (cx, cy + diamond)], fill=255)
    mask = big.resize(picture.size, Image.LANCZOS)
    out = Image.composite(Image.new("RGB", picture.size, (0, 0, 0)), picture,
                          scale_mask(blur(ImageChops.offset(mask, k, 2 * k), 1.5 * k), 0.8))
    return Image.composite(Image.new("RGB", picture.size, GOLD), out, mask)


def item_lettering(n, k=1):
    cx, cy = item_centre(n)
    return Lettering((SIZE[0] * k, SIZE[1] * k), ITEMS[n], font(LABEL_SIZE * k), (cx * k, cy * k),
                     LABEL_SPACING * k, stroke=2 * k)


def _highlight(picture, n, letters, k):
    box = tuple(v * k for v in oval_box(n))
    oval = blur(ellipse_mask(picture.size, box), 2.5 * k)
    out = Image.composite(Image.new("RGB", picture.size, OVAL_COLOUR), picture,
                          scale_mask(oval, 0.34))
    rim = blur(_oval_ring(picture.size, box, k), 1.2 * k)
    out = Image.composite(Image.new("RGB", picture.size, (236, 244, 255)), out,
                          scale_mask(rim, 0.55))
    out = letters.glow(out, (150, 190, 255), 5 * k, 1.2)
    return letters.paint(out, LIT_FILL, LABEL_EDGE)


def _oval_ring(size, box, k):
    inset = (box[0] + 2 * k, box[1] + 2 * k, box[2] - 2 * k, box[3] - 2 * k)
    return ImageChops.subtract(ellipse_mask(size, box), ellipse_mask(size, inset))

