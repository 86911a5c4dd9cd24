#!/usr/bin/python3
"""Shows the screen pictures the way the game will: renders PNG previews to
a folder (default /tmp/quorvel-previews) from the files in assets/.

    /usr/bin/python3 tools/pictures/screens_preview.py [FOLDER]

Each dialog gets black boxes where its controls go, white sample text on
its labels and the buttons pasted with their black keyed out; the main menu
is shown once plain and once per item with that item's highlight copied in.
"""

import os
import sys

from PIL import Image, ImageDraw

from screens_layout import BUTTON_SIZES, DIALOGS
from screens_menu import BAND_STEP, GLYPHS_ORIGIN, HIGHLIGHT_SIZE, ITEMS
from screens_lettering import font

ASSETS = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "assets")


def keyed(button):
    """Mask of the pixels the game shows: everything but exact black."""
    return Image.eval(button, lambda v: 255 if v else 0).convert("L").point(
        lambda v: 255 if v else 0
    )


def dialog_preview(dialog, buttons):
    picture = Image.open(os.path.join(ASSETS, dialog.file)).convert("RGB")
    draw = ImageDraw.Draw(picture)
    for x, y, w, h in dialog.controls:
        draw.rectangle((x, y, x + w - 1, y + h - 1), fill=(0, 0, 0), outline=(90, 90, 90))
        draw.text((x + 4, y + 3), "Sample entry", font=font(13, "DejaVuSans.ttf"), fill="white")
    for label in dialog.labels:
        draw.text(label.rect[:2], label.text, font=font(13, "DejaVuSans.ttf"), fill="white")
    for name, x, y in dialog.buttons:
        picture.paste(buttons[name], (x, y), keyed(buttons[name]))
    return picture


def menu_previews():
    menu = Image.open(os.path.join(ASSETS, "MainMenu.jpg")).convert("RGB")
    glyphs = Image.open(os.path.join(ASSETS, "MenuGlyphs.jpg")).convert("RGB")
    shots = [menu]
    for n in range(len(ITEMS)):
        top = n * BAND_STEP
        block = glyphs.crop((0, top, HIGHLIGHT_SIZE[0], top + HIGHLIGHT_SIZE[1]))
        shot = menu.copy()
        shot.paste(block, (GLYPHS_ORIGIN[0], GLYPHS_ORIGIN[1] + top))
        shots.append(shot)
    return shots


def main():
    folder = sys.argv[1] if len(sys.argv) > 1 else "/tmp/quorvel-previews"
    os.makedirs(folder, exist_ok=True)
    buttons = {
        name: Image.open(os.path.join(ASSETS, "Button%s.bmp" % name)).convert("RGB")
        for name in BUTTON_SIZES
    }
    for dialog in DIALOGS:
        name = os.path.splitext(dialog.file)[0]
        dialog_preview(dialog, buttons).save(os.path.join(folder, name + ".png"))
    for n, shot in enumerate(menu_previews()):
        shot.save(os.path.join(folder, "MainMenu-%d.png" % n))
    icon = Image.open(os.path.join(ASSETS, "icon", "quorvel.png"))
    sheet = Image.new("RGBA", (256 + 48 + 32 + 30, 256), (40, 40, 48, 255))
    sheet.alpha_composite(icon)
    sheet.alpha_composite(icon.resize((48, 48), Image.LANCZOS), (266, 0))
    sheet.alpha_composite(icon.resize((32, 32), Image.LANCZOS), (324, 0))
    sheet.save(os.path.join(folder, "icon.png"))
    print("previews in", folder)


if __name__ == "__main__":
    main()
