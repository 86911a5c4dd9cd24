#!/usr/bin/python3
"""Quorvel game-board picture generator.

Makes the five board pictures of Quorvel from Debian's fonts:

  assets/TMstandard.bmp     241x241 24-bit BMP, 6x6 cells of 40x40: the 36
                            standard tile faces (colour emoji pictures on
                            raised ivory blocks; seasons and compass points
                            carry their word)
  assets/TMhieroglyphs.bmp  same geometry: sandstone blocks, each with one
                            carved Egyptian hieroglyph
  assets/BGstandard.jpg     800x600 dimmed collage behind the standard board
  assets/BGhieroglyphs.jpg  612x411 brown wall of carved hieroglyph columns
  assets/CurImage.bmp       32x30 selection marker (three grey frames around
                            a grey/white checkerboard)

Tile sheet layout: the face of tile kind k (1..36) is in the cell at
x = 40*((k-1) mod 6), y = 40*((k-1) div 6).  Every cell has a pure green
(0,255,0) ground, which the game draws as transparent (it takes the cell's
bottom-left pixel as the transparent colour).  The block fills x,y 2..38 of
its cell: face up and to the right, sides along the left (4 px) and bottom
(6 px) edges.  The block outline is hard-edged (no blend into green) and no
pixel inside a block is exactly (0,255,0).

Run from the repository root with Debian's Python and PIL:

    /usr/bin/python3 tools/pictures/tiles.py

It rewrites all five files; all randomness uses fixed seeds, so the output is
the same on every run.  Needs the Debian packages python3-pil,
fonts-noto-color-emoji, fonts-noto-core and fonts-dejavu-core (installed by
`scripts/setup.sh --tools`).  `tools/pictures/board_preview.py` renders
preview boards and checks the outputs.
"""

import math
import os
import random
import sys
import unicodedata

from PIL import Image, ImageChops, ImageDraw, ImageFilter, ImageFont

ROOT = os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", ".."))
ASSETS = os.path.join(ROOT, "assets")

EMOJI_FONT = "/usr/share/fonts/truetype/noto/NotoColorEmoji.ttf"
HIERO_FONT = "/usr/share/fonts/truetype/noto/NotoSansEgyptianHieroglyphs-Regular.ttf"
SANS_BOLD = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf"

GREEN = (0, 255, 0)
CELL = 40
GRID = 6
SHEET = 241
# Pixels per point of the game's plane: the sheets are drawn again at 2 for large screens
# (named TMstandard@2x.bmp and so on); every size and position below is in points.
K = 1
SS = 4  # supersampling factor for the block shapes, per point

# Block geometry in continuous cell coordinates (pixel i covers [i, i+1)).
FACE_X0, FACE_Y0, FACE_X1, FACE_Y1 = 6, 2, 39, 33  # face: pixels x 6..38, y 2..32
DEPTH_X, DEPTH_Y = -4, 6  # the sides: 4 px to the left, 6 px down

# ---------------------------------------------------------------- faces ---

# Standard faces, kind 1..36.  ("emoji", char) or ("word", char, word) or
# ("wind", direction, word).  Kinds 1..35 are dealt, 36 is a spare face.
STANDARD_FACES = [
    ("emoji", "\U0001F34E"),  # 1 red apple
    ("emoji", "\U0001F34C"),  # 2 banana
    ("emoji", "\U0001F347"),  # 3 grapes
    ("emoji", "\U0001F349"),  # 4 watermelon
    ("emoji", "\U0001F955"),  # 5 carrot
    ("emoji", "\U0001F344"),  # 6 mushroom
    ("emoji", "\U0001F528"),  # 7 hammer
    ("emoji", "\U0001F511"),  # 8 key
    ("emoji", "\u2702"),      # 9 scissors
    ("emoji", "\U0001F41F"),  # 10 fish
    ("emoji", "\U0001F438"),  # 11 frog
    ("emoji", "\U0001F437"),  # 12 pig
    ("emoji", "\U0001F41D"),  # 13 bee
    ("emoji", "\U0001F427"),  # 14 penguin
    ("emoji", "\U0001F682"),  # 15 locomotive
    ("emoji", "\u2708"),      # 16 airplane
    ("emoji", "\U0001F680"),  # 17 rocket
    ("emoji", "\u26F5"),      # 18 sailboat
    ("emoji", "\u2602"),      # 19 umbrella
    ("emoji", "\U0001F4A1"),  # 20 light bulb
    ("emoji", "\u23F0"),      # 21 alarm clock
    ("emoji", "\U0001F9F8"),  # 22 teddy bear
    ("emoji", "\U0001F381"),  # 23 gift
    ("emoji", "\U0001F3B8"),  # 24 guitar
    ("emoji", "\u26BD"),      # 25 football
    ("emoji", "\U0001F340"),  # 26 four-leaf clover
    ("emoji", "\u2615"),      # 27 coffee
    ("word", "\U0001F337", "Spring"),  # 28 tulip
    ("word", "\u2600", "Summer"),      # 29 sun
    ("word", "\U0001F341", "Autumn"),  # 30 maple leaf
    ("word", "\u2744", "Winter", (0.45, 0.62, 0.95)),  # 31 snowflake, deepened
    ("wind", "N", "North"),  # 32
    ("wind", "E", "East"),   # 33
    ("wind", "S", "South"),  # 34
    ("wind", "W", "West"),   # 35
    ("emoji", "\U0001F3A9"),  # 36 top hat (never dealt)
]

# Egyptian hieroglyphs by Gardiner number (Unicode name "EGYPTIAN HIEROGLYPH
# <number>"), kind 1..36: picked to differ in outline at tile size.
HIERO_FACES = [
    "A001",   # 1 seated man
    "D002",   # 2 face
    "D004",   # 3 eye
    "D028",   # 4 ka arms
    "D058",   # 5 foot
    "E001",   # 6 bull
    "E013",   # 7 cat
    "E023",   # 8 lion
    "F034",   # 9 heart
    "F040",   # 10 backbone
    "G017",   # 11 owl
    "G039",   # 12 pintail duck
    "G040",   # 13 flying pintail
    "I003",   # 14 crocodile
    "I007",   # 15 frog
    "I010",   # 16 cobra
    "K001",   # 17 fish
    "L001",   # 18 scarab
    "L002",   # 19 bee
    "M016",   # 20 papyrus clump
    "N005",   # 21 sun
    "N014",   # 22 star
    "N025",   # 23 hills
    "N035",   # 24 water
    "O001",   # 25 house
    "O024",   # 26 pyramid
    "O049",   # 27 village
    "P001",   # 28 boat
    "Q001",   # 29 throne
    "R011",   # 30 djed pillar
    "S012",   # 31 gold collar
    "S034",   # 32 ankh
    "U001",   # 33 sickle
    "V028",   # 34 wick
    "Y005",   # 35 senet board
    "G001",   # 36 vulture (never dealt)
]

# More glyphs for the wall behind the board.
HIERO_WALL = HIERO_FACES + [
    "A002", "A040", "C001", "E009", "E017", "E034", "G005", "G025", "G043",
    "I009", "M001", "M023", "N001", "N027", "N037", "O004", "Q003", "R008",
    "S029", "S038", "T003", "V013", "V030", "W009", "W024", "X001", "Aa001",
]


def hiero(name):
    return unicodedata.lookup("EGYPTIAN HIEROGLYPH " + name.upper())


THEMES = {
    "standard": {
        "face_top": (252, 250, 242),
        "face_bottom": (236, 231, 216),
        "face_hi": (255, 255, 252),
        "face_lo": (205, 198, 182),
        "side_left": [(214, 208, 193), (192, 186, 170)],
        "side_bottom": [(176, 170, 156), (150, 144, 131)],
        "back": (84, 128, 118),       # coloured base layer of the block
        "back_bottom": (62, 100, 92),
        "outline": (52, 52, 50),
    },
    "hieroglyphs": {
        "face_top": (238, 214, 168),
        "face_bottom": (222, 194, 144),
        "face_hi": (248, 230, 192),
        "face_lo": (184, 150, 102),
        "side_left": [(196, 160, 108), (176, 140, 90)],
        "side_bottom": [(160, 124, 78), (136, 102, 62)],
        "back": (150, 104, 62),
        "back_bottom": (122, 82, 46),
        "outline": (66, 42, 22),
    },
}


def need(path):
    if not os.path.exists(path):
        sys.exit("tiles.py: missing %s (run scripts/setup.sh --tools)" % path)
    return path


_emoji_font = None


def emoji_image(ch):
    """The emoji at its native 109 px size, cropped to its ink (RGBA)."""
    global _emoji_font
    if _emoji_font is None:
        _emoji_font = ImageFont.truetype(need(EMOJI_FONT), 109)
    im = Image.new("RGBA", (160, 160), (0, 0, 0, 0))
    ImageDraw.Draw(im).text((80, 80), ch, font=_emoji_font, embedded_color=True, anchor="mm")
    box = im.getchannel("A").point(lambda a: 255 if a > 8 else 0).getbbox()
    if box is None:
        raise RuntimeError("emoji U+%04X renders empty" % ord(ch[0]))
    return im.crop(box)


def fit(im, w, h, sharpen=True):
    """Scale an RGBA image down to fit in w x h, keeping its aspect."""
    s = min(w / im.width, h / im.height)
    size = (max(1, round(im.width * s)), max(1, round(im.height * s)))
    # Premultiply so that transparent pixels do not bleed colour into edges.
    out = premul_resize(im, size)
    if sharpen:
        rgb = out.convert("RGB").filter(ImageFilter.UnsharpMask(radius=0.8, percent=45, threshold=1))
        rgb.putalpha(out.getchannel("A"))
        out = rgb
    return out


def premul_resize(im, size):
    """Resize RGBA with premultiplied alpha (no dark or coloured halos)."""
    a = im.getchannel("A")
    black = Image.new("RGB", im.size, (0, 0, 0))
    pm = Image.composite(im.convert("RGB"), black, a)
    pm = pm.resize(size, Image.LANCZOS)
    a2 = a.resize(size, Image.LANCZOS)
    # un-premultiply
    px_a = a2.load()
    out = Image.new("RGBA", size)
    po = out.load()
    pp = pm.load()
    for y in range(size[1]):
        for x in range(size[0]):
            al = px_a[x, y]
            if al == 0:
                po[x, y] = (0, 0, 0, 0)
            else:
                cr, cg, cb = pp[x, y]
                po[x, y] = (min(255, cr * 255 // al), min(255, cg * 255 // al),
                            min(255, cb * 255 // al), al)
    return out


def word_mask(word, cap_h, max_w):
    """The word in DejaVu Sans Bold as an L mask: capitals cap_h px high,
    squeezed sideways if it is wider than max_w."""
    f = ImageFont.truetype(need(SANS_BOLD), 60)
    cap = f.getbbox("H")
    capsz = cap[3] - cap[1]
    bb = f.getbbox(word)
    big = Image.new("L", (bb[2] - bb[0] + 8, bb[3] + 8), 0)
    ImageDraw.Draw(big).text((4 - bb[0], 0), word, font=f, fill=255)
    big = big.crop((0, cap[1], big.width, big.height))
    big = big.crop(big.getbbox())
    s = cap_h / capsz
    w = round(big.width * s)
    h = round(big.height * s)
    if w > max_w:
        w = max_w
    return big.resize((w, h), Image.LANCZOS)


# ---------------------------------------------------------------- blocks ---

def vgrad(size, c0, c1):
    w, h = size
    g = Image.new("RGB", (1, h))
    for y in range(h):
        t = y / max(1, h - 1)
        g.putpixel((0, y), tuple(round(a + (b - a) * t) for a, b in zip(c0, c1)))
    return g.resize((w, h))


def hgrad(size, c0, c1):
    w, h = size
    g = Image.new("RGB", (w, 1))
    for x in range(w):
        t = x / max(1, w - 1)
        g.putpixel((x, 0), tuple(round(a + (b - a) * t) for a, b in zip(c0, c1)))
    return g.resize((w, h))


def block(theme):
    """A blank tile block in a 40x40 cell: (RGB image, hard L mask, face mask).

    The RGB image is only meaningful where the mask is 255."""
    t = THEMES[theme]
    SS = 4 * K  # noqa: N806 -- here per pixel of the sheet drawn
    n = CELL * SS
    size = CELL * K
    fx0, fy0, fx1, fy1 = FACE_X0, FACE_Y0, FACE_X1, FACE_Y1
    dx, dy = DEPTH_X, DEPTH_Y
    r = 2.5  # corner radius of the face (px)

    # Silhouette: the face swept along the depth vector.
    sil = Image.new("L", (n, n), 0)
    ds = ImageDraw.Draw(sil)
    for k in range(0, 33):
        f = k / 32
        ox, oy = dx * f, dy * f
        ds.rounded_rectangle([(fx0 + ox) * SS, (fy0 + oy) * SS, (fx1 + ox) * SS - 1, (fy1 + oy) * SS - 1],
                             radius=r * SS, fill=255)
    mask = sil.resize((size, size), Image.BOX).point(lambda v: 255 if v >= 128 else 0)

    img = Image.new("RGB", (n, n), t["outline"])
    d = ImageDraw.Draw(img)
    # Sides: the swept shape of the face, coloured by depth band; the lower
    # part of the block is its coloured back layer, like a real game tile.
    steps = 48
    for k in range(steps, -1, -1):
        f = k / steps
        ox, oy = dx * f, dy * f
        if f > 0.55:
            cl = t["back"]
            cb = t["back_bottom"]
        else:
            u = f / 0.55
            cl = tuple(round(a + (b - a) * u) for a, b in zip(*t["side_left"]))
            cb = tuple(round(a + (b - a) * u) for a, b in zip(*t["side_bottom"]))
        x0, y0, x1, y1 = (fx0 + ox) * SS, (fy0 + oy) * SS, (fx1 + ox) * SS - 1, (fy1 + oy) * SS - 1
        # Left-side colour on the left band, bottom colour along the bottom band.
        d.rounded_rectangle([x0, y0, x1, y1], radius=r * SS, fill=cl)
        d.rectangle([x0 + r * SS, y1 - 2 * SS, x1 - r * SS, y1], fill=cb)
        d.polygon([(x1 - r * SS, y1 - 2 * SS), (x1, y1 - 2 * SS - 1), (x1, y1 - r * SS), (x1 - r * SS, y1)], fill=cb)
    # A thin dark seam between the ivory part and the coloured back layer.
    f = 0.55
    ox, oy = dx * f, dy * f
    seam = Image.new("L", (n, n), 0)
    dsm = ImageDraw.Draw(seam)
    dsm.rounded_rectangle([(fx0 + ox) * SS, (fy0 + oy) * SS, (fx1 + ox) * SS - 1, (fy1 + oy) * SS - 1],
                          radius=r * SS, outline=255, width=2 * K)
    dsm.rounded_rectangle([(fx0 + ox) * SS + 2 * K, (fy0 + oy) * SS + 2 * K, (fx1 + ox) * SS - 1, (fy1 + oy) * SS - 1],
                          radius=r * SS, fill=0)
    img.paste(darken(t["back"], 0.6), (0, 0), seam)

    # Face: a crisp darker edge along its left and bottom (where it meets
    # the sides), a light line along its top and right, a soft gradient.
    def rrect(x0, y0, x1, y1, rad):
        m = Image.new("L", (n, n), 0)
        ImageDraw.Draw(m).rounded_rectangle([x0 * SS, y0 * SS, x1 * SS - 1, y1 * SS - 1],
                                            radius=rad * SS, fill=255)
        return m
    face = rrect(fx0, fy0, fx1, fy1, r)
    img.paste(t["face_lo"], (0, 0), face)
    img.paste(t["face_hi"], (0, 0), rrect(fx0 + 1, fy0, fx1, fy1 - 1, r - 0.5))
    grad = vgrad((n, n), t["face_top"], t["face_bottom"])
    img.paste(grad, (0, 0), rrect(fx0 + 1, fy0 + 2, fx1 - 2, fy1 - 1, r - 1))

    small = img.resize((size, size), Image.BOX)
    face_small = face.resize((size, size), Image.BOX)
    # Hard outline, one point wide: mask pixels that touch the outside.
    out = small.copy()
    po, pm = out.load(), mask.load()
    near = [(a * k, b * k) for k in range(1, K + 1) for a, b in ((1, 0), (-1, 0), (0, 1), (0, -1))]
    for y in range(size):
        for x in range(size):
            if pm[x, y] and any(
                    not (0 <= x + ax < size and 0 <= y + ay < size) or not pm[x + ax, y + ay]
                    for ax, ay in near):
                po[x, y] = t["outline"]
    return out, mask, face_small


def darken(c, f):
    return tuple(round(v * f) for v in c)


# ---------------------------------------------------------------- faces ---

FACE_CX = (FACE_X0 + FACE_X1) / 2  # 22.5
FACE_CY = (FACE_Y0 + FACE_Y1) / 2  # 17.5


def paste_centered(dst, im, cx, cy):
    x = round(cx - im.width / 2)
    y = round(cy - im.height / 2)
    dst.alpha_composite(im, (x, y))


WIND_COLOURS = {"N": (30, 70, 160), "E": (180, 40, 30), "S": (20, 120, 50), "W": (120, 50, 150)}
TEXT_DARK = (38, 34, 30)


def arrow_image(direction, colour, size):
    """A bold compass arrow in a ring, pointing to the direction (RGBA)."""
    n = size * SS  # size in pixels already
    im = Image.new("RGBA", (n, n), (0, 0, 0, 0))
    d = ImageDraw.Draw(im)
    c = n / 2
    ring = tuple(min(255, round(v * 0.35 + 255 * 0.65)) for v in colour)
    e = SS * 0.5 * K
    d.ellipse([e, e, n - e, n - e], fill=ring + (255,), outline=colour + (255,), width=int(SS * 1.3 * K))
    # Arrow pointing up, then rotated.
    L = n * 0.40
    hw = n * 0.24  # head half-width
    sw = n * 0.09  # shaft half-width
    hy = c - L + n * 0.30
    pts = [(c, c - L), (c + hw, hy), (c + sw, hy), (c + sw, c + L * 0.85),
           (c - sw, c + L * 0.85), (c - sw, hy), (c - hw, hy)]
    d.polygon(pts, fill=colour + (255,))
    angle = {"N": 0, "E": -90, "S": 180, "W": 90}[direction]
    im = im.rotate(angle, resample=Image.BICUBIC)
    return premul_resize(im, (size, size))


def tint(im, factors):
    """Multiply the colour channels of an RGBA image (deepen pale pictures)."""
    chans = [c.point(lambda v, f=f: round(v * f)) for c, f in zip(im.split()[:3], factors)]
    return Image.merge("RGBA", chans + [im.getchannel("A")])


def standard_face(spec):
    layer = Image.new("RGBA", (CELL * K, CELL * K), (0, 0, 0, 0))
    kind = spec[0]
    if kind == "emoji":
        pic = fit(emoji_image(spec[1]), 29 * K, 27 * K)
        paste_centered(layer, pic, FACE_CX * K, FACE_CY * K)
    elif kind in ("word", "wind"):
        if kind == "word":
            pic = fit(emoji_image(spec[1]), 22 * K, 19 * K)
            if len(spec) > 3:
                pic = tint(pic, spec[3])
            colour = TEXT_DARK
        else:
            pic = arrow_image(spec[1], WIND_COLOURS[spec[1]], 19 * K)
            colour = darken(WIND_COLOURS[spec[1]], 0.75)
        paste_centered(layer, pic, FACE_CX * K, (FACE_Y0 + 1.5 + 19 / 2) * K)
        m = word_mask(spec[2], 6 * K, 29 * K)
        txt = Image.new("RGBA", m.size, colour + (0,))
        txt.putalpha(m)
        x = round(FACE_CX * K - m.width / 2)
        layer.alpha_composite(txt, (x, (FACE_Y1 - 2) * K - m.height))
    return layer


_hiero_font = None


def hiero_mask(ch, size=200, bold=0):
    """The hieroglyph as an L mask, cropped to its ink, strokes widened by
    bold px (the font draws thin outlines, too light for a small tile)."""
    global _hiero_font
    if _hiero_font is None:
        _hiero_font = ImageFont.truetype(need(HIERO_FONT), size)
    im = Image.new("L", (size * 2, size * 2), 0)
    ImageDraw.Draw(im).text((size, size), ch, font=_hiero_font, fill=255, anchor="mm")
    box = im.getbbox()
    if box is None:
        raise RuntimeError("hieroglyph U+%05X renders empty" % ord(ch))
    im = im.crop((box[0] - bold, box[1] - bold, box[2] + bold, box[3] + bold))
    if bold:
        im = im.filter(ImageFilter.MaxFilter(2 * bold + 1))
    return im


def fit_mask(m, w, h):
    s = min(w / m.width, h / m.height)
    return m.resize((max(1, round(m.width * s)), max(1, round(m.height * s))), Image.LANCZOS)


def hiero_face(name):
    """A carved hieroglyph: dark incision with a light lip below-right."""
    layer = Image.new("RGBA", (CELL * K, CELL * K), (0, 0, 0, 0))
    m = fit_mask(hiero_mask(hiero(name), 200, 4), 28 * K, 27 * K)
    x = round(FACE_CX * K - m.width / 2)
    y = round(FACE_CY * K - m.height / 2)
    lip = Image.new("RGBA", m.size, (255, 244, 214, 0))
    lip.putalpha(m.point(lambda v: v * 200 // 255))
    layer.alpha_composite(lip, (x + K, y + K))
    shade = Image.new("RGBA", m.size, (120, 84, 44, 0))
    shade.putalpha(m.point(lambda v: v * 170 // 255))
    layer.alpha_composite(shade, (x - K, y))
    ink = Image.new("RGBA", m.size, (48, 26, 10, 0))
    ink.putalpha(m)
    layer.alpha_composite(ink, (x, y))
    return layer


# ---------------------------------------------------------------- sheets ---

def make_sheet(theme, faces, face_fn):
    base, mask, face_mask = block(theme)
    sheet = Image.new("RGB", (SHEET * K, SHEET * K), GREEN)
    size = CELL * K
    for k in range(1, GRID * GRID + 1):
        cx = size * ((k - 1) % GRID)
        cy = size * ((k - 1) // GRID)
        tile = base.convert("RGBA")
        layer = face_fn(faces[k - 1])
        # keep pictures on the face
        a = ImageChops.multiply(layer.getchannel("A"), face_mask)
        layer.putalpha(a)
        tile.alpha_composite(layer)
        tile = tile.convert("RGB")
        # never exactly green inside a tile
        px = tile.load()
        for y in range(size):
            for x in range(size):
                if px[x, y] == GREEN:
                    px[x, y] = (0, 254, 0)
        cell = Image.new("RGB", (size, size), GREEN)
        cell.paste(tile, (0, 0), mask)
        sheet.paste(cell, (cx, cy))
    return sheet


# ------------------------------------------------------------ backgrounds ---

def value_noise(size, cell, rng, lo=0, hi=255):
    w, h = size
    gw, gh = w // cell + 3, h // cell + 3
    g = Image.new("L", (gw, gh))
    g.putdata([rng.randint(lo, hi) for _ in range(gw * gh)])
    g = g.resize((gw * cell, gh * cell), Image.BICUBIC)
    return g.crop((cell, cell, cell + w, cell + h))


def fbm(size, rng, octaves=((96, 0.45), (40, 0.25), (16, 0.17), (6, 0.09), (2, 0.04))):
    w, h = size
    # weighted sum via successive blends
    layers = [(value_noise(size, cell, rng), amp) for cell, amp in octaves]
    total = 0.0
    out = None
    for img, amp in layers:
        if out is None:
            out, total = img, amp
        else:
            total += amp
            out = Image.blend(out, img, amp / total)
    # stretch contrast
    lo, hi = out.getextrema()
    return out.point(lambda v: round((v - lo) * 255 / max(1, hi - lo)))


# Pictures for the background collage: everyday things that are not tile
# faces, so that nothing behind the board is mistaken for a tile.
BG_EMOJI = ("\U0001F98B\U0001F335\u2693\U0001F527\U0001F353\U0001F34B\U0001F352\U0001F420"
            "\U0001F422\U0001F418\U0001F388\U0001F514\U0001F3B2\U0001F3B9\U0001F3C0\U0001F6B2"
            "\U0001F697\U0001F30D\U0001F319\u2B50\U0001F33B\U0001F338\U0001F369\U0001F9C1"
            "\U0001F36D\U0001F95D\U0001F96D\U0001F40C\U0001F41E\U0001F980\U0001F433\U0001F98A"
            "\U0001F42C\U0001F989\U0001F34D\U0001F350\U0001F966\U0001F33D\U0001F9C0\U0001F354"
            "\U0001FA81\U0001F3A8\U0001F58C\U0001F4DA\U0001F4F7\U0001F3A7\U0001F6F5"
            "\U0001F681\U0001F3E0\U0001F3B3\U0001F3AF\U0001FA80\U0001F9E9\U0001F36A\U0001F95E")


def make_bg_standard():
    rng = random.Random(20240611)
    W, H = 800 * K, 600 * K
    # deep blue-violet ground with a soft diagonal gradient
    ground = Image.merge("RGB", [
        hgrad((W, H), (30, 36, 62), (52, 30, 58)).getchannel(i) for i in range(3)])
    img = ground.convert("RGBA")
    # soft coloured blobs
    blobs = Image.new("RGBA", (W, H), (0, 0, 0, 0))
    db = ImageDraw.Draw(blobs)
    for _ in range(26):
        r = rng.randint(40, 140) * K
        x, y = rng.randint(-50, 850) * K, rng.randint(-50, 650) * K
        col = rng.choice([(90, 60, 140), (40, 100, 140), (140, 70, 90), (60, 120, 100), (150, 110, 50)])
        db.ellipse([x - r, y - r, x + r, y + r], fill=col + (70,))
    img.alpha_composite(blobs.filter(ImageFilter.GaussianBlur(30 * K)))
    # drawings: line stars, circles and waves
    lines = Image.new("RGBA", (W, H), (0, 0, 0, 0))
    dl = ImageDraw.Draw(lines)
    for _ in range(46):
        x, y = rng.randint(0, 800) * K, rng.randint(0, 600) * K
        r = rng.randint(14, 54) * K
        col = rng.choice([(220, 210, 240), (240, 220, 160), (170, 230, 220)]) + (60,)
        kind = rng.randint(0, 2)
        if kind == 0:
            dl.ellipse([x - r, y - r, x + r, y + r], outline=col, width=3 * K)
        elif kind == 1:
            pts = []
            a0 = rng.random() * math.tau
            for i in range(10):
                rr = r if i % 2 == 0 else r * 0.45
                a = a0 + i * math.tau / 10
                pts.append((x + rr * math.cos(a), y + rr * math.sin(a)))
            dl.polygon(pts, outline=col, width=3 * K)
        else:
            pts = [(x + i * 8 * K, y + math.sin(i * 0.9) * r * 0.3) for i in range(12)]
            dl.line(pts, fill=col, width=3 * K)
    # the collage: large pictures on a jittered grid, rotated, overlapping
    chars = list(BG_EMOJI)
    rng.shuffle(chars)
    spots = []
    for gy in range(8):
        for gx in range(10):
            spots.append(((gx * 84 + rng.randint(-10, 40) + (gy % 2) * 30) * K, (gy * 80 + rng.randint(-10, 40)) * K))
    rng.shuffle(spots)
    for i, (x, y) in enumerate(spots):
        ch = chars[i % len(chars)]
        e = emoji_image(ch)
        size = rng.randint(70, 118) * K
        s = size / max(e.size)
        e = e.resize((max(1, round(e.width * s)), max(1, round(e.height * s))), Image.LANCZOS)
        e = e.rotate(rng.uniform(-40, 40), resample=Image.BICUBIC, expand=True)
        # dim and desaturate
        rgb = e.convert("RGB")
        grey = rgb.convert("L").convert("RGB")
        rgb = Image.blend(grey, rgb, 0.55)
        rgb.putalpha(e.getchannel("A"))
        img.alpha_composite(rgb, (x - e.width // 2, y - e.height // 2))
        if i == len(spots) // 2:
            img.alpha_composite(lines)  # drawings woven into the collage
    img = img.convert("RGB").filter(ImageFilter.GaussianBlur(1.5 * K))
    # dark tint and low contrast: pull everything toward a deep blue
    tintc = Image.new("RGB", (W, H), (22, 24, 46))
    img = Image.blend(img.point(lambda v: round(v * 0.6)), tintc, 0.45)
    # gentle vignette
    vig = Image.new("L", (W, H), 0)
    ImageDraw.Draw(vig).ellipse([-W * 0.2, -H * 0.2, W * 1.2, H * 1.2], fill=255)
    vig = vig.filter(ImageFilter.GaussianBlur(80 * K))
    img = Image.composite(img, img.point(lambda v: round(v * 0.7)), vig)
    return img


def make_bg_hieroglyphs():
    rng = random.Random(1922)
    W, H = 612 * K, 411 * K
    # The game stretches this to 800x581: draw glyphs squeezed vertically so
    # that they look right when stretched.
    yfix = (800 / 612) / (581 / 411)
    octaves = ((96 * K, 0.45), (40 * K, 0.25), (16 * K, 0.17), (6 * K, 0.09), (2 * K, 0.04))
    tex = fbm((W, H), rng, octaves)
    grain = value_noise((W, H), 2 * K, rng)
    tex = Image.blend(tex, grain, 0.25)
    # A wall in deep shadow, darker and cooler than the sandstone tiles, so that the
    # tiles stand out from it and its carvings do not pass for tiles.
    dark, light = (30, 22, 18), (74, 56, 44)
    img = Image.merge("RGB", [tex.point(lambda v, a=a, b=b: round(a + (b - a) * v / 255))
                              for a, b in zip(dark, light)])

    # relief height map: 128 = wall surface, lower = carved
    relief = Image.new("L", (W, H), 128)
    dr = ImageDraw.Draw(relief)
    colw = 51 * K
    ncols = W // colw
    x0 = (W - ncols * colw) // 2
    # a frieze band at the top and the bottom
    band = 26 * K
    dr.rectangle([0, band - 3 * K, W, band - 1], fill=40)
    dr.rectangle([0, H - band, W, H - band + 3 * K - 1], fill=40)
    for i in range(ncols + 1):
        x = x0 + i * colw
        dr.rectangle([x - K, band, x + 2 * K - 1, H - band], fill=40)
    glyphs = [hiero(g) for g in HIERO_WALL]
    for i in range(ncols):
        cx = x0 + i * colw + colw / 2
        y = band + 6 * K
        while True:
            ch = rng.choice(glyphs)
            m = hiero_mask(ch, 120, 1)
            s = min(34 * K / m.width, 34 * K / m.height)
            w = max(1, round(m.width * s))
            h = max(1, round(m.height * s * yfix))
            if y + h > H - band - 4 * K:
                break
            m = m.resize((w, h), Image.LANCZOS)
            relief.paste(40, (round(cx - w / 2), y), m)
            y += h + 7 * K
    # top and bottom friezes: small repeated glyphs
    for yb in (3 * K, H - band + 5 * K):
        x = 6 * K
        k = 0
        while x < W - 20 * K:
            ch = hiero(["S034", "R011", "S040"][k % 3])
            m = hiero_mask(ch, 120)
            s = 17 * K / m.height
            m = m.resize((max(1, round(m.width * s)), round(17 * K * yfix)), Image.LANCZOS)
            relief.paste(40, (x, yb), m)
            x += m.width + 8 * K
            k += 1
    relief = relief.filter(ImageFilter.GaussianBlur(0.7 * K))
    # light from the upper left: emboss by shifted differences
    shifted = ImageChops.offset(relief, K, K)
    lit = ImageChops.subtract(relief, shifted, 1.0, 128)  # >128 where facing the light
    shade = lit.point(lambda v: max(0, min(255, 128 + (v - 128) * 3)))
    # carved areas are darker
    carved = relief.point(lambda v: 255 - round(v * 255 / 128) if v < 128 else 0)
    img = Image.composite(Image.new("RGB", (W, H), (14, 9, 6)), img, carved.point(lambda v: v * 150 // 255))
    hl = shade.point(lambda v: max(0, v - 128) * 2)
    sh = shade.point(lambda v: max(0, 128 - v) * 2)
    # Only a faint lit edge: the carvings read as relief, not as pale glyphs.
    img = Image.composite(Image.new("RGB", (W, H), (104, 80, 60)), img, hl.point(lambda v: v * 110 // 255))
    img = Image.composite(Image.new("RGB", (W, H), (6, 3, 1)), img, sh.point(lambda v: v * 200 // 255))
    # weathering: soft cracks and dimming
    cracks = Image.new("L", (W, H), 0)
    dc = ImageDraw.Draw(cracks)
    for _ in range(8):
        x, y = rng.uniform(0, W), rng.uniform(0, H)
        a = rng.uniform(0, math.tau)
        pts = [(x, y)]
        for _ in range(rng.randint(6, 14)):
            a += rng.uniform(-0.9, 0.9)
            x += math.cos(a) * 6 * K
            y += math.sin(a) * 6 * K
            pts.append((x, y))
        dc.line(pts, fill=60, width=K)
    img = Image.composite(Image.new("RGB", (W, H), (10, 6, 3)), img, cracks)
    return img.filter(ImageFilter.GaussianBlur(0.5 * K))


# ----------------------------------------------------------------- marker ---

def make_cursor():
    im = Image.new("RGB", (32, 30), (255, 255, 255))
    d = ImageDraw.Draw(im)
    d.rectangle([0, 0, 31, 28], outline=(128, 128, 128))
    d.rectangle([1, 1, 30, 27], outline=(174, 174, 174))
    d.rectangle([2, 2, 29, 26], outline=(202, 202, 202))
    px = im.load()
    for y in range(3, 26):
        for x in range(3, 29):
            px[x, y] = (202, 202, 202) if (x - 3 + y - 3) % 2 == 0 else (255, 255, 255)
    return im


# ------------------------------------------------------------------- main ---

def main():
    global K
    os.makedirs(ASSETS, exist_ok=True)
    # The pictures for the plane's own size keep their names; those for twice its size
    # carry @2x. The marker's pixel pattern needs none: the game doubles its pixels.
    make_cursor().save(os.path.join(ASSETS, "CurImage.bmp"))
    for K in (1, 2):
        at = "" if K == 1 else "@%dx" % K
        make_sheet("standard", STANDARD_FACES, standard_face).save(
            os.path.join(ASSETS, "TMstandard%s.bmp" % at))
        make_sheet("hieroglyphs", HIERO_FACES, hiero_face).save(
            os.path.join(ASSETS, "TMhieroglyphs%s.bmp" % at))
        make_bg_standard().save(os.path.join(ASSETS, "BGstandard%s.jpg" % at), quality=90, optimize=True)
        make_bg_hieroglyphs().save(os.path.join(ASSETS, "BGhieroglyphs%s.jpg" % at), quality=90, optimize=True)


if __name__ == "__main__":
    main()
