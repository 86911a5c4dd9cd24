#!/usr/bin/python3
"""Makes Quorvel's screen pictures in assets/ (everything but tile sheets
and game backgrounds):

  BGhighScores.jpg BGnewgame.jpg BGsavegame.jpg BGloadgame.jpg
  BGinstructions.jpg   dialog backgrounds: night sky, gold lattice frame,
                       red heading, calm places for the game's controls
  ButtonOk.bmp ButtonCancel.bmp ButtonBack.bmp
                       pale ovals on pure black, which the game keys out;
                       ButtonOk@2x.bmp and so on: the same at twice the size
                       (so too every picture named with @2x)
  MainMenu.jpg         title screen with moon, title and five menu items
  MenuGlyphs.jpg       the menu's item column with every item highlighted
  icon/quorvel.png     256 px desktop icon
  icon/quorvel-N.png   the same at 48, 64 and 128 px for the desktop's icon theme

Run from the repository root, with Debian's python3-pil and the DejaVu
fonts (scripts/setup.sh --tools):

    /usr/bin/python3 tools/pictures/screens.py

Every random choice is seeded, so the outputs come out the same each run.
tools/pictures/screens_preview.py shows them as the game will, and
tools/pictures/screens_test.py checks what the game relies on.
"""

import os

from PIL import Image

from screens_buttons import button
from screens_dialogs import dialog_background
from screens_icon import icon
from screens_layout import BUTTON_SIZES, DIALOGS
from screens_menu import main_menu_pictures

ASSETS = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "assets")
JPEG_QUALITY = 92
ICON_SIZES = (48, 64, 128)


def save_jpeg(picture, name):
    # Full-resolution colour keeps the red lettering crisp.
    picture.save(os.path.join(ASSETS, name), quality=JPEG_QUALITY, subsampling=0)


def main():
    for dialog in DIALOGS:
        save_jpeg(dialog_background(dialog), dialog.file)
        save_jpeg(dialog_background(dialog, 2), dialog.file.replace(".jpg", "@2x.jpg"))
    for word, size in BUTTON_SIZES.items():
        button(word, size).save(os.path.join(ASSETS, "Button%s.bmp" % word))
        # For large screens, drawn at twice the size.
        button(word, size, 2).save(os.path.join(ASSETS, "Button%s@2x.bmp" % word))
    menu, glyphs = main_menu_pictures()
    save_jpeg(menu, "MainMenu.jpg")
    save_jpeg(glyphs, "MenuGlyphs.jpg")
    menu, glyphs = main_menu_pictures(2)
    save_jpeg(menu, "MainMenu@2x.jpg")
    save_jpeg(glyphs, "MenuGlyphs@2x.jpg")
    os.makedirs(os.path.join(ASSETS, "icon"), exist_ok=True)
    picture = icon()
    picture.save(os.path.join(ASSETS, "icon", "quorvel.png"), optimize=True)
    for size in ICON_SIZES:
        smaller = picture.resize((size, size), Image.Resampling.LANCZOS)
        smaller.save(os.path.join(ASSETS, "icon", "quorvel-%d.png" % size), optimize=True)


if __name__ == "__main__":
    main()
