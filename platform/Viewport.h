#pragma once
// Where the 800 x 600 picture lies on a larger (or smaller) output: scaled to the largest
// size that fits, aspect kept, centred between black borders; and the way back from a
// pointer position on the output to the picture's plane.
#include "platform/Geometry.h"
#include "platform/Scale.h"

namespace platform {

struct Viewport {
  Rect area;  // on the output
  // False when the picture is scaled by a whole factor and stays sharp.
  bool smooth = false;
  friend bool operator==(const Viewport&, const Viewport&) = default;
};

// An output of the picture's size (or twice, three times it) shows it sharp, pixel for
// pixel; a whole factor is kept also where it leaves borders of at most a tenth.
Viewport FitPicture(int pictureWidth, int pictureHeight, int outputWidth, int outputHeight);

// The part of the output (relative to the area's top left) that scaling the picture draws
// from the picture's pixels in `changed`: wide enough for the smooth scale's neighbours.
Rect OutputPart(const Viewport& view, int pictureWidth, int pictureHeight, Rect changed);

// A position on the output as a position on the picture; in the borders it falls outside
// the picture, so that no control there takes it.
Point ToPicture(const Viewport& view, int pictureWidth, int pictureHeight, Point onOutput);

// A position on the output as a point of the plane, for a picture composed at that scale:
// the point whose pixels hold the picture pixel there.
Point ToPlane(const Viewport& view, int pictureWidth, int pictureHeight, Scale scale,
              Point onOutput);

}  // namespace platform
