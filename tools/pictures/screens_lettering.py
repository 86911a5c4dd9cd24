"""Lettering: headings, the title and menu labels.

Text is laid out letter by letter so it can be spaced out, and every layer
of one piece of text (shadow, outline, glow, fill) is cut from one canvas so
they line up exactly; text is placed by the centre of its inked letters.
"""

from PIL import Image, ImageChops, ImageDraw, ImageFont

from screens_paint import blur, gradient_map, scale_mask, tinted

FONT_DIR = "/usr/share/fonts/truetype/dejavu/"
SERIF_BOLD = "DejaVuSerif-Bold.ttf"

# Strong red, lighter at the top of the letters like lacquer catching light.
RED_FILL = [(0, (255, 112, 88)), (90, (236, 40, 30)), (180, (190, 16, 14)), (255, (128, 6, 8))]
DARK_RED = (44, 2, 4)
PAD = 16


def font(size, name=SERIF_BOLD):
    return ImageFont.truetype(FONT_DIR + name, size)


class Lettering:
    """The masks of one piece of text, positioned on a picture of `size`."""

    def __init__(self, size, text, face, centre, spacing=0, stroke=0):
        self.size = size
        self.fill = _laid_out(size, text, face, spacing, 0)
        self.outline = _laid_out(size, text, face, spacing, stroke) if stroke else self.fill
        left, top, right, bottom = self.fill.getbbox()
        dx = round(centre[0] - (left + right) / 2)
        dy = round(centre[1] - (top + bottom) / 2)
        self.fill = ImageChops.offset(self.fill, dx, dy)
        self.outline = ImageChops.offset(self.outline, dx, dy)

    def ink_box(self):
        """Bounding box of everything drawn, outline included."""
        return self.outline.getbbox()

    def shadow(self, picture, offset, radius, strength):
        shade = blur(ImageChops.offset(self.outline, *offset), radius)
        return _darkened(picture, scale_mask(shade, strength))

    def glow(self, picture, colour, radius, strength):
        light = scale_mask(blur(self.outline, radius), strength)
        return ImageChops.screen(picture, tinted(light, colour))

    def paint(self, picture, fill, outline=None):
        """`fill` is a colour or gradient stops running down the letters."""
        out = picture.copy()
        if outline is not None:
            out.paste(outline, (0, 0), self.outline)
        out.paste(self._fill_layer(fill), (0, 0), self.fill)
        return out

    def _fill_layer(self, fill):
        if isinstance(fill[0], int):
            return Image.new("RGB", self.size, fill)
        _, top, _, bottom = self.fill.getbbox()
        ramp = Image.new("L", (1, self.size[1]), 0)
        for y in range(self.size[1]):
            t = (y - top) / max(1, bottom - top)
            ramp.putpixel((0, y), round(255 * min(1.0, max(0.0, t))))
        return gradient_map(ramp, fill).resize(self.size)


def _laid_out(size, text, face, spacing, stroke):
    mask = Image.new("L", size, 0)
    draw = ImageDraw.Draw(mask)
    # Start in from the corner so outlines are not clipped; Lettering moves
    # the result to its real place afterwards.
    x = y = PAD
    for letter in text:
        draw.text((x, y), letter, font=face, fill=255, stroke_width=stroke, stroke_fill=255)
        x += face.getlength(letter) + spacing
    return mask


def _darkened(picture, mask):
    return ImageChops.multiply(picture, Image.merge("RGB", [ImageChops.invert(mask)] * 3))


def heading(picture, text, box, size=46, k=1):
    """Red capitals with a dark outline and a soft shadow, centred in `box`
    (left, top, right, bottom, in points) and made smaller if they would not fit;
    the picture at k pixels a point."""
    box = [v * k for v in box]
    size *= k
    width = box[2] - box[0] - 24 * k
    spacing = round(size * 0.08)
    while _text_width(text, font(size), spacing) > width:
        size -= 1
        spacing = round(size * 0.08)
    centre = ((box[0] + box[2]) / 2, (box[1] + box[3]) / 2)
    letters = Lettering(picture.size, text, font(size), centre, spacing, stroke=2 * k)
    out = letters.shadow(picture, (0, 0), 10 * k, 0.55)  # a dark pool keeps the sky behind quiet
    out = letters.shadow(out, (2 * k, 3 * k), 2.5 * k, 0.85)
    return letters.paint(out, RED_FILL, DARK_RED)


def _text_width(text, face, spacing):
    return sum(face.getlength(letter) for letter in text) + spacing * (len(text) - 1)
