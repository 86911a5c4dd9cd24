#!/usr/bin/python3
"""Check the Quorvel board pictures and render previews of them.

    /usr/bin/python3 tools/pictures/board_preview.py [OUTDIR]

Checks sizes, modes and transparency rules of the five files made by
tools/pictures/tiles.py, then writes to OUTDIR (default /tmp/quorvel-preview):
the two tile sheets scaled up 3x, the marker scaled up 8x, and a sample
board in each theme composed with the game's geometry.
"""

import os
import random
import sys

from PIL import Image

ROOT = os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", ".."))
ASSETS = os.path.join(ROOT, "assets")
GREEN = (0, 255, 0)


def check():
    errors = []

    def expect(cond, msg):
        if not cond:
            errors.append(msg)

    for name in ("TMstandard.bmp", "TMhieroglyphs.bmp"):
        path = os.path.join(ASSETS, name)
        im = Image.open(path)
        expect(im.format == "BMP" and im.mode == "RGB", "%s: not a 24-bit BMP (%s %s)" % (name, im.format, im.mode))
        expect(im.size == (241, 241), "%s: size %s" % (name, im.size))
        with open(path, "rb") as f:
            head = f.read(54)
        expect(int.from_bytes(head[28:30], "little") == 24, "%s: bit count" % name)
        expect(int.from_bytes(head[30:34], "little") == 0, "%s: compressed" % name)
        px = im.load()
        for i in range(241):
            expect(px[240, i] == GREEN and px[i, 240] == GREEN, "%s: last row/column not green at %d" % (name, i))
        for k in range(36):
            cx, cy = 40 * (k % 6), 40 * (k // 6)
            expect(px[cx, cy + 39] == GREEN, "%s: cell %d pixel (0,39) not green" % (name, k + 1))
            inside = 0
            for y in range(40):
                for x in range(40):
                    p = px[cx + x, cy + y]
                    if 2 <= x <= 38 and 2 <= y <= 38:
                        if p != GREEN:
                            inside += 1
                            g = p[1] - max(p[0], p[2])
                            expect(g < 120, "%s: cell %d greenish fringe at (%d,%d) %s" % (name, k + 1, x, y, p))
                    else:
                        expect(p == GREEN, "%s: cell %d outside pixel (%d,%d) not green" % (name, k + 1, x, y))
            expect(inside > 1100, "%s: cell %d tile too small (%d px)" % (name, k + 1, inside))
            # The tile must be one solid shape: no green holes inside its hull.
            for y in range(2, 39):
                row = [px[cx + x, cy + y] != GREEN for x in range(40)]
                if any(row):
                    a = row.index(True)
                    b = 39 - row[::-1].index(True)
                    expect(all(row[a:b + 1]), "%s: cell %d green hole in row %d" % (name, k + 1, y))
        # all cells share the same silhouette
        sil = [[px[x, y] != GREEN for x in range(40) for y in range(40)]]
        for k in range(1, 36):
            cx, cy = 40 * (k % 6), 40 * (k // 6)
            s = [px[cx + x, cy + y] != GREEN for x in range(40) for y in range(40)]
            expect(s == sil[0], "%s: cell %d silhouette differs" % (name, k + 1))

    for name, size in (("BGstandard.jpg", (800, 600)), ("BGhieroglyphs.jpg", (612, 411))):
        im = Image.open(os.path.join(ASSETS, name))
        expect(im.format == "JPEG" and im.mode == "RGB" and im.size == size,
               "%s: %s %s %s" % (name, im.format, im.mode, im.size))

    im = Image.open(os.path.join(ASSETS, "CurImage.bmp"))
    expect(im.format == "BMP" and im.mode == "RGB" and im.size == (32, 30), "CurImage.bmp: %s %s %s" % (im.format, im.mode, im.size))
    px = im.load()
    for y in range(30):
        for x in range(32):
            if y == 29:
                want = (255, 255, 255)
            elif x in (0, 31) or y in (0, 28):
                want = (128, 128, 128)
            elif x in (1, 30) or y in (1, 27):
                want = (174, 174, 174)
            elif x in (2, 29) or y in (2, 26):
                want = (202, 202, 202)
            else:
                want = (202, 202, 202) if (x + y) % 2 == 0 else (255, 255, 255)
            expect(px[x, y] == want, "CurImage.bmp: (%d,%d) is %s, want %s" % (x, y, px[x, y], want))
    return errors


def cell_image(sheet, kind):
    cx, cy = 40 * ((kind - 1) % 6), 40 * ((kind - 1) // 6)
    cell = sheet.crop((cx, cy, cx + 40, cy + 40)).convert("RGBA")
    key = cell.getpixel((0, 39))[:3]
    data = [(r, g, b, 0) if (r, g, b) == key else (r, g, b, 255) for r, g, b, a in cell.getdata()]
    cell.putdata(data)
    return cell


def sample_board(seed=7):
    """heights[r][c] for r 1..12, c 1..16: a rough pyramid of stacks 1..5."""
    rng = random.Random(seed)
    h = {}
    for r in range(1, 13):
        for c in range(1, 17):
            dx = abs(c - 8.5) / 8.5
            dy = abs(r - 6.5) / 6.5
            d = max(dx, dy)
            base = 5 - int(d * 5.2)
            if rng.random() < 0.25:
                base -= 1
            if d > 0.9 and rng.random() < 0.4:
                base = 0
            h[(c, r)] = max(0, min(5, base))
    return h


def compose(theme, bg_name, sheet_name, seed=7):
    bg = Image.open(os.path.join(ASSETS, bg_name)).convert("RGB").resize((800, 581), Image.BICUBIC)
    canvas = Image.new("RGB", (800, 600), (0, 0, 0))
    canvas.paste(bg, (0, 0))
    sheet = Image.open(os.path.join(ASSETS, sheet_name))
    cells = {k: cell_image(sheet, k) for k in range(1, 37)}
    rng = random.Random(seed * 31)
    heights = sample_board(seed)
    for r in range(1, 13):
        for c in range(16, 0, -1):
            for l in range(1, heights[(c, r)] + 1):
                kind = rng.randint(1, 35)
                x = 40 * c + 3 * l + 37
                y = 40 * r - 5 * l + 15
                canvas.paste(cells[kind], (x, y), cells[kind])
    return canvas


def main():
    out = sys.argv[1] if len(sys.argv) > 1 else "/tmp/quorvel-preview"
    os.makedirs(out, exist_ok=True)
    errors = check()
    for e in errors[:50]:
        print("FAIL", e)
    print("checks: %d failure(s)" % len(errors))
    for name in ("TMstandard", "TMhieroglyphs"):
        im = Image.open(os.path.join(ASSETS, name + ".bmp"))
        im.resize((im.width * 3, im.height * 3), Image.NEAREST).save(os.path.join(out, name + "_x3.png"))
    cur = Image.open(os.path.join(ASSETS, "CurImage.bmp"))
    cur.resize((32 * 8, 30 * 8), Image.NEAREST).save(os.path.join(out, "CurImage_x8.png"))
    compose("standard", "BGstandard.jpg", "TMstandard.bmp").save(os.path.join(out, "board_standard.png"))
    compose("hieroglyphs", "BGhieroglyphs.jpg", "TMhieroglyphs.bmp").save(os.path.join(out, "board_hieroglyphs.png"))
    print("previews in", out)
    return 1 if errors else 0


if __name__ == "__main__":
    sys.exit(main())
