"""The dialog backgrounds: night sky, gold lattice frame, red heading."""

from PIL import Image

from screens_frame import framed
from screens_layout import occupied
from screens_paint import rectangles_mask
from screens_sky import night_sky
from screens_lettering import heading

SIZE = (800, 600)


def dialog_background(dialog, k=1):
    """The background at k pixels a point: the soft sky enlarged, the frame and the
    heading drawn at that size."""
    # Quieter, darker sky where the game draws its black controls, so their
    # edges do not cut through bright cloud.
    calm = rectangles_mask(SIZE, occupied(dialog), grow=16, softness=12)
    sky = night_sky(SIZE, dialog.seed, calm, cover=0.56)
    if k > 1:
        sky = sky.resize((SIZE[0] * k, SIZE[1] * k), Image.LANCZOS)
    return heading(framed(sky, k), dialog.heading, dialog.heading_box, k=k)
