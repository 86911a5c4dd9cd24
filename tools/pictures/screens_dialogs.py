"""The dialog backgrounds: night sky, gold lattice frame, red heading."""

from screens_frame import framed
from screens_layout import occupied
from screens_paint import rectangles_mask
from screens_sky import night_sky
from screens_text import heading

SIZE = (800, 600)


def dialog_background(dialog):
    # Quieter, darker sky where the game draws its black controls, so their
    # edges do not cut through bright cloud.
    calm = rectangles_mask(SIZE, occupied(dialog), grow=16, softness=12)
    sky = night_sky(SIZE, dialog.seed, calm, cover=0.56)
    return heading(framed(sky), dialog.heading, dialog.heading_box)
