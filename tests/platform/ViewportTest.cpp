#include "platform/Viewport.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <vector>

#include "platform/Bitmap.h"

namespace {

using platform::FitPicture;
using platform::Point;
using platform::Rect;
using platform::ToPicture;
using platform::Viewport;

TEST(Viewport, TheLargestFitAspectKeptCentredAndSharpWhereAWholeFactorFits) {
  const struct {
    int width, height;
    Viewport expected;
  } cases[] = {
      {800, 600, {{0, 0, 800, 600}, false}},
      {1600, 1200, {{0, 0, 1600, 1200}, false}},
      // A whole factor that leaves borders of less than a tenth stays sharp.
      {1700, 1250, {{50, 25, 1600, 1200}, false}},
      {800, 1000, {{0, 200, 800, 600}, false}},
      {1920, 1080, {{240, 0, 1440, 1080}, true}},
      {3840, 2160, {{480, 0, 2880, 2160}, true}},
      {1024, 768, {{0, 0, 1024, 768}, true}},
      {2000, 1000, {{333, 0, 1333, 1000}, true}},
      {640, 480, {{0, 0, 640, 480}, true}},
  };
  for (const auto& c : cases)
    EXPECT_EQ(FitPicture(800, 600, c.width, c.height), c.expected) << c.width << "x" << c.height;
}

TEST(Viewport, PointerPositionsMapBackToThePictureAndBordersStayOutside) {
  const Viewport wide = FitPicture(800, 600, 1920, 1080);
  const Viewport doubled = FitPicture(800, 600, 1600, 1200);
  const struct {
    Viewport view;
    Point onOutput, expected;
  } cases[] = {
      {wide, {240, 0}, {0, 0}},
      {wide, {1679, 1079}, {799, 599}},
      {wide, {956, 373}, {398, 207}},
      {wide, {239, 540}, {-1, 300}},
      {wide, {1680, 540}, {800, 300}},
      {wide, {0, 0}, {-134, 0}},
      {doubled, {797, 415}, {398, 207}},
      {doubled, {1599, 1199}, {799, 599}},
      {FitPicture(800, 600, 1700, 1250), {49, 24}, {-1, -1}},
      {FitPicture(800, 600, 640, 480), {639, 479}, {799, 599}},
  };
  for (const auto& c : cases)
    EXPECT_EQ(ToPicture(c.view, 800, 600, c.onOutput), c.expected)
        << c.onOutput.x << "," << c.onOutput.y << " on " << c.view.area.w << "x" << c.view.area.h;
}

// A frame composed at the screen's own scale is exactly the fitted area: copied, not scaled,
// and every window pixel goes back to the point whose pixels it shows.
TEST(Viewport, AFrameAtTheOutputsOwnScaleIsCopiedAndItsPixelsGoBackToTheirPoints) {
  using platform::Scale;
  const struct {
    int width, height;
    Scale scale;
  } cases[] = {{1920, 1080, Scale::Of(9, 5)},
               {3840, 2160, Scale::Of(18, 5)},
               {1366, 768, Scale::Of(32, 25)},
               {1600, 1200, 2}};
  for (const auto& c : cases) {
    const int frameWidth = c.scale.Edge(800), frameHeight = c.scale.Edge(600);
    const Viewport view = FitPicture(frameWidth, frameHeight, c.width, c.height);
    ASSERT_FALSE(view.smooth) << c.width << "x" << c.height;
    ASSERT_EQ(view.area.w, frameWidth);
    ASSERT_EQ(view.area.h, frameHeight);
    for (int x = view.area.x - 1; x <= view.area.right(); ++x) {
      const Point point = platform::ToPlane(view, frameWidth, frameHeight, c.scale, {x, 0});
      const int pixel = x - view.area.x;
      if (pixel < 0 || pixel >= frameWidth) {
        EXPECT_TRUE(point.x < 0 || point.x >= 800) << x;
        continue;
      }
      ASSERT_LE(c.scale.Edge(point.x), pixel) << c.width << "x" << c.height << " at " << x;
      ASSERT_LT(pixel, c.scale.Edge(point.x + 1)) << c.width << "x" << c.height << " at " << x;
    }
    // Where the end-to-end tests click on the screens they run at: the centre of a point, by
    // the real scale. (Below 9/5 a point may be one pixel wide and its centre on the next.)
    const double s = std::min(c.width / 800.0, c.height / 600.0);
    for (int p = 0; s >= 1.8 && p < 600; ++p) {
      const Point click{static_cast<int>((c.width - 800 * s) / 2 + (p + 0.5) * s),
                        static_cast<int>((c.height - 600 * s) / 2 + (p + 0.5) * s)};
      ASSERT_EQ(platform::ToPlane(view, frameWidth, frameHeight, c.scale, click), (Point{p, p}))
          << c.width << "x" << c.height;
    }
  }
}

// Every pixel of the picture shown on the output is reached by the pointer at its centre.
TEST(Viewport, EachPicturePixelIsReachedWhereItIsShown) {
  for (const auto& [width, height] : {std::pair{1920, 1080}, {1366, 768}, {3840, 2160}}) {
    const Viewport view = FitPicture(800, 600, width, height);
    const Rect& a = view.area;
    for (int x = 0; x < 800; ++x) {
      const Point shown{a.x + (2 * x + 1) * a.w / 1600, a.y + (2 * (x % 600) + 1) * a.h / 1200};
      ASSERT_EQ(ToPicture(view, 800, 600, shown), (Point{x, x % 600})) << width << "x" << height;
    }
  }
}

// A part of the frame drawn anew is scaled onto the window alone: every window pixel that the
// change reaches through the smooth scale's neighbours must lie in the part redrawn.
TEST(Viewport, TheOutputPartHoldsEveryPixelThatAChangeReaches) {
  const struct {
    int frameWidth, frameHeight, outputWidth, outputHeight;
    Rect changed;  // in the frame's pixels
  } cases[] = {
      {1600, 1200, 1920, 1080, {1118, 46, 226, 10}},  // the drop bar at 2x, shrunk
      {3200, 2400, 3840, 2160, {2236, 92, 452, 20}},  // at 4x, shrunk
      {800, 600, 1000, 750, {101, 37, 3, 1}},         // enlarged a little
      {800, 600, 3700, 2775, {0, 0, 1, 1}},           // enlarged a lot, in a corner
      {1600, 1200, 1500, 1100, {1599, 1199, 1, 1}},   // the other corner
  };
  for (const auto& c : cases) {
    const Viewport view = FitPicture(c.frameWidth, c.frameHeight, c.outputWidth, c.outputHeight);
    ASSERT_TRUE(view.smooth);
    const int w = view.area.w, h = view.area.h;
    platform::SetDrawingScale(1);
    platform::Bitmap frame;
    frame.SetPixelSize(c.frameWidth, c.frameHeight, 1);
    for (int y = 0; y < c.frameHeight; ++y)
      for (int x = 0; x < c.frameWidth; ++x)
        frame.Row(y)[x] = static_cast<std::uint32_t>(x * 7 + y * 13) & 0xFFFFFF;
    std::vector<std::uint32_t> before(static_cast<std::size_t>(w) * h), after(before.size());
    platform::SmoothScale(frame, before.data(), w, h, w * 4);
    for (int y = c.changed.y; y < c.changed.bottom(); ++y)
      for (int x = c.changed.x; x < c.changed.right(); ++x) frame.Row(y)[x] ^= 0xFFFFFF;
    platform::SmoothScale(frame, after.data(), w, h, w * 4);
    const Rect part = platform::OutputPart(view, c.frameWidth, c.frameHeight, c.changed);
    int reached = 0;
    for (int y = 0; y < h; ++y)
      for (int x = 0; x < w; ++x) {
        if (before[static_cast<std::size_t>(y) * w + x] ==
            after[static_cast<std::size_t>(y) * w + x])
          continue;
        ++reached;
        ASSERT_TRUE(part.contains({x, y}))
            << x << "," << y << " of " << c.outputWidth << "x" << c.outputHeight;
      }
    EXPECT_GT(reached, 0);
    // And the part stays near the change: not the whole window.
    EXPECT_LT(static_cast<long>(part.w) * part.h, static_cast<long>(w) * h / 4);
  }
}

}  // namespace
