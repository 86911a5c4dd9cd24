"""The night sky shared by every screen: deep blue gradient, stars, an
optional full moon, and soft clouds lit from the moon's side."""

import random
from collections import namedtuple

from PIL import Image, ImageChops, ImageDraw, ImageMath

from screens_paint import (
    blur, ellipse_mask, fractal_noise, gradient_map, radial_glow, scale_mask, screen_blend, shifted,
    tinted, to_field, to_mask, value_noise, vertical_gradient,
)

# Fields are painted this much larger on each side and cropped, so shifted
# copies never show the wrap-around at the picture's edges.
MARGIN = 24

SKY_STOPS = [(0, (4, 8, 26)), (110, (10, 22, 60)), (200, (22, 42, 92)), (255, (34, 58, 112))]
CLOUD_STOPS = [
    (0, (14, 20, 46)), (80, (34, 46, 88)), (150, (72, 88, 136)),
    (205, (132, 148, 192)), (240, (196, 206, 234)), (255, (236, 240, 252)),
]
STAR_COLOURS = [(255, 255, 255), (210, 225, 255), (255, 240, 210), (190, 210, 255)]


Moon = namedtuple("Moon", "centre radius")


def night_sky(size, seed, calm=None, moon=None, cover=0.5, gather=None):
    """RGB sky of `size`. `calm` is an L mask (same size) of places to keep
    dark and quiet, `gather` one of places where clouds should bank up;
    `cover` (0..1) is roughly how much of the sky is cloud."""
    rng = random.Random(seed)
    work = (size[0] + 2 * MARGIN, size[1] + 2 * MARGIN)
    calm = _padded(calm, work)
    gather = _padded(gather, work)
    sky = vertical_gradient(work, SKY_STOPS)
    halo = None
    if moon:
        moon = Moon((moon.centre[0] + MARGIN, moon.centre[1] + MARGIN), moon.radius)
        halo = _moon_halo(work, moon)
        sky = screen_blend(sky, tinted(halo, (120, 140, 190)))
    density = _cloud_density(work, rng, calm, gather, cover)
    sky = _add_stars(sky, rng, density, calm, halo)
    if moon:
        sky = _paint_moon(sky, moon, rng)
    sky = _add_clouds(sky, density, rng, halo)
    sky = _darken(sky, calm)
    return sky.crop((MARGIN, MARGIN, MARGIN + size[0], MARGIN + size[1]))


def _padded(mask, work):
    padded = Image.new("L", work, 0)
    if mask is not None:
        padded.paste(mask, (MARGIN, MARGIN))
    return padded


def _cloud_density(work, rng, calm, gather, cover):
    # Cells wider than tall stretch the clouds into drifting bands.
    noise = fractal_noise(work, (3, 6), 6, rng, persistence=0.55)
    bands = value_noise(work, (2, 4), rng)
    field = ImageMath.eval(
        "n + (b - 0.5) * 0.35 - c * 0.3 + g * 0.3 + (k - 0.5) * 0.4",
        n=noise, b=bands, c=to_field(calm), g=to_field(gather), k=cover,
    )
    return blur(to_mask(field, 0.47, 0.78), 2.0)


def _add_stars(sky, rng, density, calm, halo):
    stars = Image.new("RGB", sky.size, 0)
    draw = ImageDraw.Draw(stars)
    for _ in range(sky.width * sky.height // 1400):
        x, y = rng.randrange(sky.width), rng.randrange(sky.height)
        colour = rng.choice(STAR_COLOURS)
        level = rng.random() ** 2.2
        dim = tuple(round(c * (0.25 + 0.75 * level)) for c in colour)
        draw.point((x, y), fill=dim)
        if level > 0.8:
            # The brightest few get a small cross-shaped twinkle.
            faint = tuple(c // 3 for c in dim)
            draw.point([(x - 1, y), (x + 1, y), (x, y - 1), (x, y + 1)], fill=faint)
    glow = blur(stars, 1.2)
    stars = ImageChops.add(stars, ImageChops.add(glow, glow))
    # Stars hide behind cloud and in the calm places and in the moon's glare.
    hidden = ImageChops.add(scale_mask(density, 3.0), calm)
    if halo is not None:
        hidden = ImageChops.add(hidden, halo)
    visible = ImageChops.invert(hidden)
    return screen_blend(sky, ImageChops.multiply(stars, Image.merge("RGB", [visible] * 3)))


def _moon_halo(work, moon):
    wide = radial_glow(work, moon.centre, moon.radius * 6, falloff=3.0)
    near = radial_glow(work, moon.centre, moon.radius * 2, falloff=2.0)
    return ImageChops.add(wide, near)


def _paint_moon(sky, moon, rng):
    side = 2 * moon.radius
    # Limb darkening: brightest in the middle, dimmer and cooler at the rim.
    face = gradient_map(
        radial_glow((side, side), (moon.radius, moon.radius), moon.radius, 0.35),
        [(0, (196, 200, 210)), (160, (232, 234, 240)), (255, (250, 250, 248))],
    )
    maria = blur(to_mask(fractal_noise((side, side), (2, 2), 4, rng), 0.48, 0.68), 1.5)
    face = ImageChops.subtract(face, tinted(maria, (52, 50, 40)))
    disc = ellipse_mask((side, side), (0, 0, side, side))
    sky = sky.copy()
    corner = (moon.centre[0] - moon.radius, moon.centre[1] - moon.radius)
    sky.paste(face, corner, disc)
    return sky


def _add_clouds(sky, density, rng, halo):
    d = to_field(density)
    # Sides that face the light (upper right) catch it, undersides fall dark;
    # comparing with a blurred, shifted copy rounds the shading like volume.
    toward_light = to_field(shifted(blur(density, 7), -9, 9))
    detail = fractal_noise(sky.size, (10, 24), 4, rng)
    shade = ImageMath.eval(
        "0.22 + 0.4 * d + 1.3 * (d - t) + (f - 0.5) * 0.35 * d",
        d=d, t=toward_light, f=detail,
    )
    if halo is not None:
        # Near the moon thin cloud glows; thick cloud stays a darker veil.
        shade = ImageMath.eval("s + h * 0.6 * (1.0 - d * 0.8)", s=shade, h=to_field(halo), d=d)
    colour = gradient_map(blur(to_mask(shade), 0.8), CLOUD_STOPS)
    # Thin cloud stays see-through so the edges read as soft wisps.
    alpha = density.point(lambda v: round(240 * (v / 255) ** 1.4))
    return Image.composite(colour, sky, alpha)


def _darken(sky, calm):
    shade = calm.point(lambda v: 255 - round(v * 0.45))
    return ImageChops.multiply(sky, Image.merge("RGB", [shade] * 3))
