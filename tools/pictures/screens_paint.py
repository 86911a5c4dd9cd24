"""Painting primitives for the screen pictures, built on PIL alone.

Smooth fields are kept as float ("F") images so that gradients over a whole
screen do not band; they become 8-bit ("L") masks only when composited.
"""

from PIL import Image, ImageChops, ImageDraw, ImageFilter, ImageMath


def value_noise(size, cells, rng):
    """Smooth random field in about 0..1: a random grid blown up bicubically."""
    grid = Image.new("F", (cells[0] + 1, cells[1] + 1))
    grid.putdata([rng.random() for _ in range(grid.width * grid.height)])
    return grid.resize(size, Image.BICUBIC)


def fractal_noise(size, base_cells, octaves, rng, persistence=0.5):
    """Sum of value-noise octaves, each twice as fine and `persistence` as
    strong as the last, normalised back to about 0..1."""
    total = Image.new("F", size, 0.0)
    weight, weights = 1.0, 0.0
    for octave in range(octaves):
        cells = (base_cells[0] << octave, base_cells[1] << octave)
        layer = value_noise(size, cells, rng)
        total = ImageMath.eval("t + l * w", t=total, l=layer, w=weight)
        weights += weight
        weight *= persistence
    return ImageMath.eval("t / w", t=total, w=weights)


def to_mask(field, low=0.0, high=1.0):
    """Maps a float field linearly so `low` -> 0 and `high` -> 255, clamped."""
    scaled = ImageMath.eval(
        "min(max((f - lo) * s, 0.0), 255.0)", f=field, lo=low, s=255.0 / (high - low)
    )
    return scaled.convert("L")


def to_field(mask):
    """An 8-bit mask as a float field in 0..1."""
    return ImageMath.eval("float(m) / 255.0", m=mask)


def shifted(image, dx, dy):
    """The image moved by (dx, dy); what leaves one edge comes in at the other,
    so callers keep a margin they later crop away."""
    return ImageChops.offset(image, dx, dy)


def blur(mask, radius):
    return mask.filter(ImageFilter.GaussianBlur(radius))


def gradient_map(mask, stops):
    """Colours an L image: `stops` are (level 0..255, (r, g, b)) in rising order."""
    tables = ([], [], [])
    for level in range(256):
        colour = _interpolate(stops, level)
        for channel, table in enumerate(tables):
            table.append(colour[channel])
    return Image.merge("RGB", [mask.point(table) for table in tables])


def _interpolate(stops, level):
    if level <= stops[0][0]:
        return stops[0][1]
    for (l0, c0), (l1, c1) in zip(stops, stops[1:]):
        if level <= l1:
            t = (level - l0) / (l1 - l0)
            return tuple(round(a + (b - a) * t) for a, b in zip(c0, c1))
    return stops[-1][1]


def vertical_gradient(size, stops):
    """RGB image whose rows follow `stops` from top (level 0) to bottom (255)."""
    column = Image.linear_gradient("L").resize((1, size[1]), Image.BILINEAR)
    return gradient_map(column, stops).resize(size, Image.NEAREST)


def radial_glow(size, centre, radius, falloff=1.0):
    """L mask: 255 at `centre`, fading to 0 at `radius`; falloff > 1 tightens it."""
    # PIL's radial gradient is 256 pixels wide and reads 181 (128 * sqrt 2)
    # at the middle of its edges: rescale so the glow ends exactly there.
    glow = Image.radial_gradient("L").point(
        lambda v: round(255 * max(0.0, 1.0 - v / 181) ** falloff)
    )
    side = 2 * radius
    glow = glow.resize((side, side), Image.BICUBIC)
    mask = Image.new("L", size, 0)
    mask.paste(glow, (round(centre[0] - radius), round(centre[1] - radius)))
    return mask


def ellipse_mask(size, box, supersample=4, fill=255):
    """Anti-aliased filled ellipse inside `box` (floats allowed)."""
    big = Image.new("L", (size[0] * supersample, size[1] * supersample), 0)
    ImageDraw.Draw(big).ellipse([v * supersample for v in box], fill=fill)
    return big.resize(size, Image.LANCZOS)


def rectangles_mask(size, rects, grow, softness):
    """Soft L mask covering each (x, y, w, h) rectangle grown by `grow` pixels."""
    mask = Image.new("L", size, 0)
    draw = ImageDraw.Draw(mask)
    for x, y, w, h in rects:
        draw.rectangle((x - grow, y - grow, x + w + grow, y + h + grow), fill=255)
    return blur(mask, softness)


def scale_mask(mask, factor):
    return mask.point(lambda v: min(255, round(v * factor)))


def screen_blend(base, light):
    """Adds light the way glowing things do: never past white."""
    return ImageChops.screen(base, light)


def tinted(mask, colour):
    """RGB image of `colour` scaled by the mask, for screen blending."""
    return Image.merge("RGB", [mask.point(lambda v, c=c: v * c // 255) for c in colour])
