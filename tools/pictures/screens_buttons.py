"""The Ok, Cancel and Back buttons: a pale oval with a dark word on black.

The game keys out the colour of the bottom-left pixel, so the surround is
exactly (0, 0, 0) and nothing inside the oval may be.
"""

from PIL import Image, ImageChops

from screens_paint import blur, ellipse_mask, gradient_map, tinted
from screens_lettering import Lettering, font

LETTERS = (25, 25, 60)
RIM = (92, 100, 124)
# Ivory at the top, cooling to pale blue-grey at the bottom.
FACE_STOPS = [(0, (252, 250, 240)), (110, (236, 234, 226)), (200, (200, 208, 222)), (255, (170, 180, 200))]
# Below this coverage an edge pixel is left to the keyed-out surround.
MIN_COVER = 48


def button(word, size, k=1):
    """The button of `size` points at k pixels a point."""
    w, h = size = (size[0] * k, size[1] * k)
    oval = ellipse_mask(size, (1.5 * k, 1.5 * k, w - 2.5 * k, h - 2.5 * k))
    inner = ellipse_mask(size, (3.5 * k, 3.5 * k, w - 4.5 * k, h - 4.5 * k))
    ramp = Image.linear_gradient("L").resize((1, h)).resize(size)
    face = gradient_map(ramp, FACE_STOPS)
    # A soft sheen across the upper half reads as a glossy, raised face.
    sheen = ellipse_mask(size, (w * 0.14, h * 0.1, w * 0.86, h * 0.52))
    face = ImageChops.screen(face, tinted(blur(sheen, 4 * k), (60, 60, 56)))
    body = Image.composite(face, Image.new("RGB", size, RIM), inner)
    letters = Lettering(size, word, font(25 * k), (w / 2, h / 2 + k))
    body = letters.shadow(body, (0, k), 1.2 * k, 0.25)
    body = letters.paint(body, LETTERS)
    return _on_black(body, oval)


def _on_black(body, oval):
    black = Image.new("RGB", body.size, 0)
    cover = oval.point(lambda v: 0 if v < MIN_COVER else v)
    out = Image.composite(body, black, cover)
    # A dim edge pixel must still not be mistaken for the keyed-out black.
    lift = Image.new("RGB", body.size, (1, 1, 1))
    return Image.composite(ImageChops.lighter(out, lift), out, cover.point(lambda v: 255 if v else 0))

