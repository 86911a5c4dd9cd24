"""Where the game puts its controls on each dialog screen, so the pictures
keep those places calm and the previews can show them.

Rectangles are (x, y, width, height) in screen pixels.
"""

from collections import namedtuple

Dialog = namedtuple("Dialog", "file heading heading_box controls labels buttons seed")
Label = namedtuple("Label", "text rect")

DIALOGS = [
    Dialog(
        "BGhighScores.jpg", "HIGH SCORES", (48, 44, 752, 150),
        controls=[(196, 192, 398, 226), (224, 164, 282, 25)],
        labels=[],
        buttons=[("Ok", 315, 476), ("Statistics", 585, 476)],
        seed=101,
    ),
    Dialog(
        "BGstatistics.jpg", "STATISTICS", (48, 44, 752, 150),
        controls=[(70, 166, 660, 260), (70, 428, 660, 40)],
        labels=[],
        buttons=[("Ok", 315, 480)],
        seed=606,
    ),
    Dialog(
        "BGnewgame.jpg", "NEW GAME", (48, 44, 752, 165),
        controls=[(164, 200, 233, 181), (412, 200, 165, 53), (412, 416, 165, 24)],
        labels=[Label("Layout", (164, 180, 233, 16)), Label("Difficulty", (412, 180, 169, 16)),
                Label("Game number (empty: a new one)", (164, 420, 233, 16))],
        buttons=[("Ok", 413, 267), ("Cancel", 413, 327)],
        seed=202,
    ),
    Dialog(
        "BGsavegame.jpg", "SAVE GAME", (48, 42, 752, 106),
        controls=[(230, 112, 341, 317), (230, 432, 341, 24)],
        labels=[Label("Name of the saved game", (312, 460, 177, 16))],
        buttons=[("Ok", 230, 480), ("Cancel", 400, 480)],
        seed=303,
    ),
    Dialog(
        "BGloadgame.jpg", "LOAD GAME", (48, 44, 752, 150),
        controls=[(110, 164, 363, 329)],
        labels=[],
        buttons=[("Ok", 489, 163), ("Cancel", 488, 226)],
        seed=404,
    ),
    Dialog(
        "BGinstructions.jpg", "INSTRUCTIONS", (240, 44, 752, 114),
        controls=[(53, 118, 693, 425)],
        labels=[],
        buttons=[("Back", 56, 54)],
        seed=505,
    ),
]

BUTTON_SIZES = {
    "Ok": (169, 56), "Cancel": (169, 56), "Back": (171, 56), "Statistics": (169, 56),
}


def occupied(dialog):
    """Every rectangle the game covers or writes on for this dialog."""
    rects = list(dialog.controls) + [label.rect for label in dialog.labels]
    for name, x, y in dialog.buttons:
        rects.append((x, y, *BUTTON_SIZES[name]))
    return rects
