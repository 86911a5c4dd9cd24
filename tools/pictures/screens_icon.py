"""The desktop icon: two stacked ivory tiles, the top one carrying a red Q,
in front of a full moon on a gold-rimmed night-sky badge. Bold shapes only,
so it still reads at 48 px."""

from PIL import Image, ImageDraw

from screens_paint import blur, gradient_map, radial_glow
from screens_lettering import DARK_RED, RED_FILL, Lettering, font

SIZE = 256
SUPERSAMPLE = 4
TILE = (112, 144)  # face width, height
DEPTH = 13  # visible thickness of a tile's side
BADGE = (10, 10, 246, 246)
BADGE_RADIUS = 52
STARS = [(38, 40, 5), (96, 30, 3.5), (134, 44, 4), (30, 98, 3), (230, 150, 3)]  # x, y, reach
SKY = [(0, (10, 20, 58)), (255, (30, 56, 112))]
GOLD = [(0, (250, 226, 140)), (128, (206, 152, 50)), (255, (120, 76, 18))]
FACE = (250, 246, 232)
SIDE_TOP = (226, 212, 170)
SIDE_BOTTOM = (40, 120, 92)  # the jade backing of a tile
EDGE = (70, 60, 40)


def icon():
    out = _badge()
    out = _moon(out, (184, 72), 40)
    # The lower tile sits right and down; the upper is lifted up and left.
    lower = (98, 78)
    upper = (lower[0] - DEPTH - 26, lower[1] - DEPTH - 12)
    for corner in (lower, upper):
        out.alpha_composite(_tile_shadow(corner))
        out.alpha_composite(_tile(corner))
    face_centre = (upper[0] + TILE[0] / 2, upper[1] + TILE[1] / 2)
    return _letter_q(out, face_centre)


def _badge():
    rim = _rounded(BADGE, BADGE_RADIUS, (255, 255, 255, 255))
    inset = (BADGE[0] + 7, BADGE[1] + 7, BADGE[2] - 7, BADGE[3] - 7)
    sky = _rounded(inset, BADGE_RADIUS - 7, (255, 255, 255, 255))
    ramp = Image.linear_gradient("L").resize((SIZE, SIZE))
    out = gradient_map(ramp, GOLD).convert("RGBA")
    out.putalpha(rim.getchannel("A"))
    out.paste(gradient_map(ramp, SKY), (0, 0), sky.getchannel("A"))
    draw = ImageDraw.Draw(out)
    for x, y, r in STARS:
        draw.polygon([(x - r, y), (x - 1, y - 1), (x, y - r), (x + 1, y - 1), (x + r, y),
                      (x + 1, y + 1), (x, y + r), (x - 1, y + 1)], fill=(236, 240, 255))
    return out


def _rounded(box, radius, fill):
    """An anti-aliased rounded rectangle on a transparent icon-sized layer."""
    s = SUPERSAMPLE
    big = Image.new("RGBA", (SIZE * s, SIZE * s), (0, 0, 0, 0))
    ImageDraw.Draw(big).rounded_rectangle([v * s for v in box], radius * s, fill=fill)
    return big.resize((SIZE, SIZE), Image.LANCZOS)


def _tile(corner):
    x, y = corner
    w, h = TILE
    layer = Image.new("RGBA", (SIZE, SIZE), (0, 0, 0, 0))
    # The side shows below and to the right of the face: jade under ivory.
    layer.alpha_composite(_rounded((x, y, x + w + DEPTH, y + h + DEPTH), 16, EDGE + (255,)))
    layer.alpha_composite(_rounded((x + 2, y + 2, x + w + DEPTH - 2, y + h + DEPTH - 2), 14,
                                   SIDE_BOTTOM + (255,)))
    layer.alpha_composite(_rounded((x + 2, y + 2, x + w + DEPTH * 0.55, y + h + DEPTH * 0.55),
                                   14, SIDE_TOP + (255,)))
    layer.alpha_composite(_rounded((x, y, x + w, y + h), 14, EDGE + (255,)))
    layer.alpha_composite(_rounded((x + 2, y + 2, x + w - 2, y + h - 2), 12, FACE + (255,)))
    return layer


def _tile_shadow(corner):
    x, y = corner
    w, h = TILE
    shadow = _rounded((x + 6, y + 10, x + w + DEPTH + 6, y + h + DEPTH + 10), 16, (0, 0, 0, 150))
    return blur(shadow, 6)


def _moon(out, centre, radius):
    glow = radial_glow((SIZE, SIZE), centre, radius * 2, falloff=2.0)
    halo = Image.new("RGBA", (SIZE, SIZE), (190, 210, 255, 0))
    halo.putalpha(glow.point(lambda v: v * 150 // 255))
    out = Image.alpha_composite(out, halo)
    disc = _rounded((centre[0] - radius, centre[1] - radius, centre[0] + radius,
                     centre[1] + radius), radius, (255, 255, 255, 255))
    shade = gradient_map(
        radial_glow((SIZE, SIZE), centre, radius, 0.5),
        [(0, (200, 206, 222)), (255, (252, 252, 246))],
    )
    shade.putalpha(disc.getchannel("A"))
    return Image.alpha_composite(out, shade)


def _letter_q(out, centre):
    rgb = out.convert("RGB")
    letters = Lettering(rgb.size, "Q", font(124), centre, stroke=4)
    rgb = letters.paint(rgb, RED_FILL, DARK_RED)
    result = out.copy()
    result.paste(rgb, (0, 0), letters.outline)  # the outline mask covers the fill too
    return result

