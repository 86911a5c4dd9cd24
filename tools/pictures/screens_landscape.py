"""Dark hills along the bottom of the title screen, rising at the sides to
frame the menu, with a pagoda on the left ridge."""

from PIL import Image, ImageDraw

from screens_paint import blur, fractal_noise, vertical_gradient

SUPERSAMPLE = 4
# (baseline, roughness, rise at the sides, colour, mist colour), far to near.
RIDGES = [
    (590, 70, 130, (22, 34, 70), (46, 64, 108)),
    (604, 44, 80, (8, 12, 30), (22, 30, 60)),
]
PAGODA_X = 118


def with_hills(picture, rng):
    out = picture
    near_line = None
    for baseline, roughness, rise, colour, mist in RIDGES:
        line = _ridge_line(picture.width, baseline, roughness, rise, rng)
        mask = _below(picture.size, line)
        # Mist gathers low in the valleys: a ramp from the ridge colour
        # toward a lighter haze at the bottom.
        body = vertical_gradient(picture.size, [(0, colour), (200, colour), (255, mist)])
        out = Image.composite(body, out, mask)
        near_line = line
    return _pagoda(out, PAGODA_X, near_line[PAGODA_X], RIDGES[-1][3])


def _ridge_line(width, baseline, roughness, rise, rng):
    noise = list(fractal_noise((width, 1), (5, 1), 6, rng, persistence=0.6).getdata())
    low, high = min(noise), max(noise)
    middle = width / 2
    return [
        baseline - roughness * (noise[x] - low) / (high - low)
        - rise * (abs(x - middle) / middle) ** 2.2
        for x in range(width)
    ]


def _below(size, line):
    s = SUPERSAMPLE
    big = Image.new("L", (size[0] * s, size[1] * s), 0)
    points = [(x * s, y * s) for x, y in enumerate(line)]
    points += [(size[0] * s, size[1] * s), (0, size[1] * s)]
    ImageDraw.Draw(big).polygon(points, fill=255)
    return big.resize(size, Image.LANCZOS)


def _pagoda(picture, x, ground, colour):
    """Three tiers with upturned eaves and a spire, as a silhouette."""
    s = SUPERSAMPLE
    mask = Image.new("L", (picture.width * s, picture.height * s), 0)
    draw = ImageDraw.Draw(mask)
    y = ground + 6
    half = 20
    for tier in range(3):
        wall = 10 - tier
        draw.rectangle([v * s for v in (x - half * 0.5, y - wall, x + half * 0.5, y + 2)], fill=255)
        y -= wall
        draw.polygon([(px * s, py * s) for px, py in _roof(x, y, half)], fill=255)
        y -= 7
        half *= 0.8
    draw.rectangle([v * s for v in (x - 0.8, y - 16, x + 0.8, y + 1)], fill=255)
    for ring in range(3):
        ry = y - 4 - ring * 4
        draw.ellipse([v * s for v in (x - 2.2, ry - 1, x + 2.2, ry + 1)], fill=255)
    mask = mask.resize(picture.size, Image.LANCZOS)
    out = picture.copy()
    out.paste(colour, (0, 0, picture.width, picture.height), mask)
    # A lantern glowing in the lowest tier.
    glow = Image.new("L", picture.size, 0)
    ImageDraw.Draw(glow).rectangle((x - 2, ground - 1, x + 1, ground + 2), fill=255)
    out.paste((255, 190, 90), (0, 0, picture.width, picture.height), blur(glow, 1.2))
    return out


def _roof(x, y, half):
    """Outline of one roof: sweeping down to tips that turn up at the ends."""
    return [
        (x - half - 6, y - 4), (x - half + 1, y - 1), (x - half * 0.4, y - 7),
        (x, y - 10), (x + half * 0.4, y - 7), (x + half - 1, y - 1), (x + half + 6, y - 4),
        (x + half + 1, y + 2), (x - half - 1, y + 2),
    ]
