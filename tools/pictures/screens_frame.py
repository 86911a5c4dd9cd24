"""The gold lattice frame around the dialog screens.

The gold is modelled as a height map (rails, a diagonal trellis with studs
at its crossings, corner bosses and a medallion in the middle of each side)
lit from the upper left, drawn at three times the size and scaled down so
the thin bars stay smooth.
"""

from PIL import Image, ImageChops, ImageDraw, ImageMath

from screens_paint import blur, gradient_map, shifted, to_field, to_mask

WIDTH = 40  # of the frame band, in screen pixels
SCALE = 3

GOLD_STOPS = [
    (0, (46, 26, 6)), (70, (118, 76, 18)), (125, (186, 136, 44)),
    (175, (228, 186, 82)), (215, (248, 224, 146)), (255, (255, 250, 226)),
]
LACQUER = (52, 10, 12)  # the dark red behind the trellis

# Cross-sections of the rails, outside to inside, one height per pixel: a
# bead and a step outside; a step, a fat bead and a cove down to the picture.
OUTER_RAIL_PROFILE = [110, 170, 215, 240, 215, 150, 120]
INNER_RAIL_PROFILE = [120, 160, 205, 240, 250, 225, 160, 90, 130]
LATTICE = (len(OUTER_RAIL_PROFILE), WIDTH - len(INNER_RAIL_PROFILE))
LATTICE_PITCH = 16
BAR = 2.2
STUD = 3.0


def framed(picture, k=1):
    """The picture, at k pixels a point, with the frame painted over its outer WIDTH points."""
    size = picture.size
    big = (size[0] * SCALE, size[1] * SCALE)
    s = SCALE * k  # pixels of the big drawing a point
    heights, gold = _height_and_mask(big, s)
    frame = _lit_gold(heights, gold, _backing(big, gold, s), s).resize(size, Image.LANCZOS)
    band = _ring_mask(size, WIDTH * k)
    out = _inner_shadow(picture, size, k)
    out.paste(frame, (0, 0), band)
    return out


def _ring_mask(size, width):
    """The outer `width` pixels all round."""
    mask = Image.new("L", size, 255)
    ImageDraw.Draw(mask).rectangle((width, width, size[0] - 1 - width, size[1] - 1 - width), fill=0)
    return mask


def _height_and_mask(big, s):
    heights = Image.new("L", big, 0)
    draw = ImageDraw.Draw(heights)
    w, h = big
    _moulding(draw, big, 0, OUTER_RAIL_PROFILE, s)
    _trellis(heights, s)
    _moulding(draw, big, LATTICE[1], INNER_RAIL_PROFILE, s)
    half = WIDTH * s / 2
    for cx, cy in ((half, half), (w - half, half), (half, h - half), (w - half, h - half)):
        _boss(draw, cx, cy, half)
    for cx, cy in ((w / 2, half), (w / 2, h - half), (half, h / 2), (w - half, h / 2)):
        _medallion(draw, cx, cy, half)
    gold = heights.point(lambda v: 255 if v else 0)
    return blur(heights, 1.6 * s), gold


def _moulding(draw, big, start, profile, s):
    """Concentric rings from `start` pixels in, one profile height per pixel
    of depth, interpolated across the finer drawing scale."""
    w, h = big
    for step in range(len(profile) * s):
        at = step / s
        i = min(int(at), len(profile) - 2)
        height = round(profile[i] + (profile[i + 1] - profile[i]) * (at - i))
        inset = start * s + step
        draw.rectangle((inset, inset, w - 1 - inset, h - 1 - inset), outline=height)


def _trellis(heights, s):
    """Diagonal trellis with studs at its crossings, one strip per side, each
    symmetric about its middle; the corner blocks cover where strips meet."""
    w, h = heights.size
    near, far = LATTICE[0] * s, LATTICE[1] * s
    top = _trellis_strip(w, s)
    side = _trellis_strip(h, s).transpose(Image.ROTATE_90)
    for strip, places in ((top, [(0, near), (0, h - far)]), (side, [(near, 0), (w - far, 0)])):
        solid = strip.point(lambda v: 255 if v else 0)
        for place in places:
            heights.paste(strip, place, solid)


def _trellis_strip(length, s):
    thick = (LATTICE[1] - LATTICE[0]) * s
    strip = Image.new("L", (length, thick), 0)
    draw = ImageDraw.Draw(strip)
    mid, pitch = thick / 2, LATTICE_PITCH * s
    reach = thick
    first = length / 2 - pitch * (length // (2 * pitch) + 1)
    crossings = [first + i * pitch for i in range(length // pitch + 3)]
    for x in crossings:
        for slope in (1, -1):
            draw.line((x - reach, mid - slope * reach, x + reach, mid + slope * reach),
                      fill=190, width=round(BAR * s))
    for x in crossings:  # studs go on top of both bars
        r = STUD * s
        draw.ellipse((x - r, mid - r, x + r, mid + r), fill=245)
    return strip


def _boss(draw, cx, cy, half):
    """Square corner block with a domed boss in a ring."""
    for inset, height in ((0, 130), (0.12, 175), (0.22, 150)):
        r = half * (1 - inset)
        draw.rectangle((cx - r, cy - r, cx + r, cy + r), fill=height)
    for radius, height in ((0.8, 120), (0.7, 220), (0.55, 140), (0.42, 255)):
        r = half * radius
        draw.ellipse((cx - r, cy - r, cx + r, cy + r), fill=height)


def _medallion(draw, cx, cy, half):
    """A diamond plate with a round stud, breaking the trellis mid-side."""
    for size, height in ((0.95, 200), (0.72, 130)):
        r = half * size
        draw.polygon([(cx - r, cy), (cx, cy - r), (cx + r, cy), (cx, cy + r)], fill=height)
    r = half * 0.36
    draw.ellipse((cx - r, cy - r, cx + r, cy + r), fill=255)


def _backing(big, gold, s):
    lacquer = Image.new("RGB", big, LACQUER)
    # The trellis casts a soft shadow down and right onto the lacquer.
    shadow = blur(shifted(gold, 2 * s, 2 * s), 1.5 * s)
    shade = shadow.point(lambda v: 255 - round(v * 0.7))
    return ImageChops.multiply(lacquer, Image.merge("RGB", [shade] * 3))


def _lit_gold(heights, gold, backing, s):
    h = to_field(heights)
    toward_light = to_field(shifted(heights, 2 * s, 2 * s))
    shade = ImageMath.eval("0.1 + 0.72 * h + 2.2 * (h - t)", h=h, t=toward_light)
    colour = gradient_map(to_mask(shade), GOLD_STOPS)
    return Image.composite(colour, backing, blur(gold, 0.5 * s / SCALE))


def _inner_shadow(picture, size, k):
    """Darkens the picture just inside the frame, as if the frame stood above it."""
    ring = _ring_mask(size, (WIDTH + 2) * k)
    shade = blur(ring, 6 * k).point(lambda v: 255 - round(v * 0.75))
    return ImageChops.multiply(picture, Image.merge("RGB", [shade] * 3))
