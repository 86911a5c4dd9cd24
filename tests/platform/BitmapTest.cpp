#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <set>
#include <utility>
#include <vector>

#include "platform/Bitmap.h"

namespace {

using platform::Bitmap;
using platform::Color;

constexpr Color kRed{255, 0, 0}, kGreen{0, 255, 0}, kBlue{0, 0, 255};

TEST(Bitmap, TransparentDrawLeavesOutTheBottomLeftColour) {
  Bitmap sprite(3, 2, kGreen);
  sprite.SetPixel(1, 0, kRed);
  sprite.SetPixel(2, 1, kBlue);
  Bitmap target(5, 5, platform::colors::White);
  target.DrawTransparent(1, 1, sprite);
  EXPECT_EQ(target.Pixel(2, 1), kRed);
  EXPECT_EQ(target.Pixel(3, 2), kBlue);
  EXPECT_EQ(target.Pixel(1, 1), platform::colors::White);
  EXPECT_EQ(target.Pixel(1, 2), platform::colors::White);
}

TEST(Bitmap, DrawingIsClippedAtEveryEdge) {
  Bitmap sprite(4, 4, kRed);
  Bitmap target(3, 3, kBlue);
  target.Draw(-2, -2, sprite);
  target.Draw(2, 2, sprite);
  EXPECT_EQ(target.Pixel(1, 1), kRed);
  EXPECT_EQ(target.Pixel(2, 1), kBlue);
  EXPECT_EQ(target.Pixel(2, 2), kRed);
}

// Wholly past an edge copies nothing (a negative length would write out of bounds).
TEST(Bitmap, DrawingWhollyPastAnEdgeLeavesTheTarget) {
  const Bitmap sprite(4, 4, kRed);
  for (const auto& [x, y] : {std::pair{3, 0}, {7, 1}, {0, 3}, {1, 9}, {-4, 0}, {0, -6}}) {
    Bitmap target(3, 3, kBlue);
    target.Draw(x, y, sprite);
    for (int py = 0; py < 3; ++py)
      for (int px = 0; px < 3; ++px) EXPECT_EQ(target.Pixel(px, py), kBlue) << x << "," << y;
  }
}

TEST(Bitmap, StretchDrawScalesTheWholeSource) {
  Bitmap source(2, 1, kRed);
  source.SetPixel(1, 0, kBlue);
  Bitmap target(6, 3);
  target.StretchDraw({0, 0, 6, 3}, source);
  for (int y = 0; y < 3; ++y) {
    EXPECT_EQ(target.Pixel(0, y), kRed);
    EXPECT_EQ(target.Pixel(2, y), kRed);
    EXPECT_EQ(target.Pixel(3, y), kBlue);
    EXPECT_EQ(target.Pixel(5, y), kBlue);
  }
}

TEST(Bitmap, CopyRectCopiesAPartUnscaled) {
  Bitmap source(10, 10, kRed);
  source.Fill({4, 4, 2, 2}, kBlue);
  Bitmap target(4, 4, kGreen);
  target.CopyRect({1, 1, 2, 2}, source, {4, 4, 2, 2});
  EXPECT_EQ(target.Pixel(1, 1), kBlue);
  EXPECT_EQ(target.Pixel(2, 2), kBlue);
  EXPECT_EQ(target.Pixel(3, 3), kGreen);
  EXPECT_EQ(target.Pixel(0, 0), kGreen);
}

// Tests that make bitmaps at another scale put the scale back as they end.
struct DrawingScaleOf {
  explicit DrawingScaleOf(int scale) { platform::SetDrawingScale(scale); }
  ~DrawingScaleOf() { platform::SetDrawingScale(1); }
  DrawingScaleOf(const DrawingScaleOf&) = delete;
  DrawingScaleOf& operator=(const DrawingScaleOf&) = delete;
};

TEST(Bitmap, AtScaleTwoEveryPointOfThePlaneIsTwoByTwoPixels) {
  const DrawingScaleOf two(2);
  Bitmap target(4, 3, kBlue);
  ASSERT_EQ(target.scale(), 2);
  EXPECT_EQ(target.width(), 4);
  EXPECT_EQ(target.pixelWidth(), 8);
  EXPECT_EQ(target.pixelHeight(), 6);
  target.Fill({1, 1, 2, 1}, kRed);
  for (int y = 0; y < 6; ++y)
    for (int x = 0; x < 8; ++x)
      EXPECT_EQ(Bitmap::Unpack(target.Row(y)[x]),
                (x >= 2 && x < 6 && y >= 2 && y < 4) ? kRed : kBlue)
          << x << "," << y;
}

TEST(Bitmap, APictureOfTheTargetsScaleKeepsItsFineDetailAndOneOfLessIsEnlarged) {
  const DrawingScaleOf two(2);
  // A 2 x 1 point sprite made for scale 2: one red pixel of four in its right point, the
  // bottom-left pixel green, left out.
  Bitmap fine;
  fine.SetPixelSize(4, 2, 2);
  for (int x = 0; x < 4; ++x) fine.Row(0)[x] = fine.Row(1)[x] = Bitmap::Pack(kGreen);
  fine.Row(0)[3] = Bitmap::Pack(kRed);
  Bitmap target(4, 2, kBlue);
  target.DrawTransparent(1, 0, fine);
  EXPECT_EQ(Bitmap::Unpack(target.Row(0)[5]), kRed);
  EXPECT_EQ(Bitmap::Unpack(target.Row(0)[4]), kBlue);
  EXPECT_EQ(Bitmap::Unpack(target.Row(1)[5]), kBlue);
  // The same sprite made for scale 1 fills whole points, its key still left out.
  Bitmap coarse;
  coarse.SetPixelSize(2, 1, 1);
  coarse.Row(0)[0] = Bitmap::Pack(kGreen);
  coarse.Row(0)[1] = Bitmap::Pack(kRed);
  Bitmap other(4, 2, kBlue);
  other.DrawTransparent(1, 1, coarse);
  for (int y = 2; y < 4; ++y) {
    EXPECT_EQ(Bitmap::Unpack(other.Row(y)[2]), kBlue);
    EXPECT_EQ(Bitmap::Unpack(other.Row(y)[4]), kRed);
    EXPECT_EQ(Bitmap::Unpack(other.Row(y)[5]), kRed);
  }
}

TEST(Bitmap, ACellOfASheetAtScaleTwoIsCutByThePlanesCoordinates) {
  const DrawingScaleOf two(2);
  Bitmap sheet;
  sheet.SetPixelSize(8, 4, 2);  // two cells of 2 x 2 points
  for (int y = 0; y < 4; ++y)
    for (int x = 0; x < 8; ++x) sheet.Row(y)[x] = Bitmap::Pack(x < 4 ? kRed : kBlue);
  sheet.Row(3)[4] = Bitmap::Pack(kGreen);  // the second cell's key
  Bitmap target(3, 3, platform::colors::White);
  target.DrawTransparentPart(1, 1, sheet, {2, 0, 2, 2});
  EXPECT_EQ(target.Pixel(1, 1), kBlue);
  EXPECT_EQ(Bitmap::Unpack(target.Row(5)[2]), platform::colors::White);
  EXPECT_EQ(Bitmap::Unpack(target.Row(5)[3]), kBlue);
}

// A background made for 2 on a frame of 18/5 is enlarged smoothly as it is drawn, and a part
// of it drawn again alone (a clip) comes out as it did in the whole.
TEST(Bitmap, APictureOfLessIsEnlargedSmoothlyAndAPartOfItAsInTheWhole) {
  const platform::Scale scale = platform::Scale::Of(18, 5);
  Bitmap picture;
  picture.SetPixelSize(20, 10, 2);
  for (int y = 0; y < 10; ++y)
    for (int x = 0; x < 20; ++x)
      picture.Row(y)[x] = Bitmap::Pack({static_cast<std::uint8_t>(x * 12), 0, 0});
  Bitmap whole, parts;
  whole.SetSizeAt(12, 7, scale);
  parts.SetSizeAt(12, 7, scale);
  whole.Draw(1, 1, picture);
  for (const platform::Rect clip : {platform::Rect{0, 0, 5, 7}, {5, 0, 7, 3}, {5, 3, 7, 4}}) {
    parts.SetClip(clip);
    parts.Draw(1, 1, picture);
  }
  parts.ClearClip();
  std::set<std::uint32_t> shades;
  for (int y = 0; y < whole.pixelHeight(); ++y)
    for (int x = 0; x < whole.pixelWidth(); ++x) {
      ASSERT_EQ(whole.Row(y)[x], parts.Row(y)[x]) << x << "," << y;
      shades.insert(whole.Row(y)[x]);
    }
  // 20 source shades and black around: blending makes more; repeating pixels would not.
  EXPECT_GT(shades.size(), 30U);
}

TEST(Bitmap, TheScaleFillsTheScreenAspectKeptBetweenOneAndFour) {
  using platform::Scale;
  const struct {
    int width, height;
    Scale scale;
  } cases[] = {{800, 600, 1},
               {640, 480, 1},
               {1024, 768, Scale::Of(32, 25)},
               {1920, 1080, Scale::Of(9, 5)},
               {1920, 1200, 2},
               {1600, 1200, 2},
               {2560, 1440, Scale::Of(12, 5)},
               {3840, 2160, Scale::Of(18, 5)},
               {7680, 4320, 4}};
  for (const auto& c : cases) {
    const Scale got = platform::ScaleForScreen(c.width, c.height);
    EXPECT_EQ(got, c.scale) << c.width << "x" << c.height << ": " << got.num() << "/" << got.den();
  }
}

// At a fraction, a point covers one pixel more or less than its neighbour: side by side parts
// of the plane must still share each edge, or the background shows through as a seam.
TEST(Bitmap, AtAFractionalScaleSideBySidePartsTileTheFrameExactly) {
  constexpr Color kColours[] = {kRed, kGreen, kBlue};
  for (const platform::Scale scale : {platform::Scale::Of(9, 5), platform::Scale::Of(18, 5)}) {
    Bitmap frame;
    frame.SetSizeAt(800, 600, scale, platform::colors::White);
    EXPECT_EQ(frame.width(), 800);
    EXPECT_EQ(frame.pixelWidth(), 800 * scale.num() / scale.den());
    EXPECT_EQ(frame.pixelHeight(), 600 * scale.num() / scale.den());
    // Columns of odd widths, each in the next colour, and rows across them.
    int x = 0, column = 0;
    for (const int width : {1, 2, 3, 7, 13, 37}) {
      frame.Fill({x, 0, width, 600}, kColours[column++ % 3]);
      x += width;
    }
    frame.Fill({x, 0, 800 - x, 1}, kRed);
    frame.Fill({x, 1, 800 - x, 599}, kGreen);
    // Each column runs from the edge of its first point to that of the next column's.
    x = 0;
    column = 0;
    for (const int width : {1, 2, 3, 7, 13, 37}) {
      for (int px = scale.Edge(x); px < scale.Edge(x + width); ++px)
        ASSERT_EQ(Bitmap::Unpack(frame.Row(300)[px]), kColours[column % 3]) << px;
      ++column;
      x += width;
    }
    for (int py = 0; py < frame.pixelHeight(); ++py)
      for (int px = 0; px < frame.pixelWidth(); ++px)
        ASSERT_NE(Bitmap::Unpack(frame.Row(py)[px]), platform::colors::White) << px << "," << py;
    const int firstRow = scale.Edge(1);
    for (int px = scale.Edge(x); px < frame.pixelWidth(); ++px) {
      ASSERT_EQ(Bitmap::Unpack(frame.Row(firstRow - 1)[px]), kRed) << px;
      ASSERT_EQ(Bitmap::Unpack(frame.Row(firstRow)[px]), kGreen) << px;
      ASSERT_EQ(Bitmap::Unpack(frame.Row(frame.pixelHeight() - 1)[px]), kGreen) << px;
    }
  }
}

// A picture one pixel narrower than the part it lands on (its own size rounds down where the
// part's does not) still covers the whole part: no seam beside a button or a background.
TEST(Bitmap, APictureAtAFractionalScaleCoversItsPartWhereverItLands) {
  for (const platform::Scale scale : {platform::Scale::Of(9, 5), platform::Scale::Of(18, 5)}) {
    Bitmap picture;
    picture.SetSizeAt(3, 3, scale, kRed);
    ASSERT_EQ(picture.pixelWidth(), scale.Edge(3));
    for (int at = 0; at < 5; ++at) {
      Bitmap frame;
      frame.SetSizeAt(10, 10, scale, kBlue);
      frame.Draw(at, at, picture);
      const platform::Rect part = scale.Pixels({at, at, 3, 3});
      for (int py = 0; py < frame.pixelHeight(); ++py)
        for (int px = 0; px < frame.pixelWidth(); ++px)
          ASSERT_EQ(Bitmap::Unpack(frame.Row(py)[px]), part.contains({px, py}) ? kRed : kBlue)
              << scale.num() << "/" << scale.den() << " at " << at << ": " << px << "," << py;
    }
  }
}

// The frame shrunk or stretched to a screen's size: each channel blended on its own, ends
// kept, no colour leaking into another channel.
TEST(Bitmap, SmoothScaleBlendsNeighboursAtPixelCentres) {
  Bitmap source(2, 1, kRed);
  source.SetPixel(1, 0, kBlue);
  std::uint32_t wide[4] = {};
  platform::SmoothScale(source, wide, 4, 1, sizeof wide);
  EXPECT_EQ(Bitmap::Unpack(wide[0]), kRed);
  EXPECT_EQ(Bitmap::Unpack(wide[3]), kBlue);
  for (const int i : {1, 2}) {
    const Color c = Bitmap::Unpack(wide[i]);
    EXPECT_EQ(c.g, 0);
    EXPECT_EQ(c.r + c.b, 255) << i;
  }
  EXPECT_NEAR(Bitmap::Unpack(wide[1]).b, 64, 1);
  EXPECT_NEAR(Bitmap::Unpack(wide[2]).b, 191, 1);
  // Rows of a taller target are apart by the pitch given; what lies between stays.
  Bitmap column(1, 2, kGreen);
  column.SetPixel(0, 1, platform::colors::White);
  std::uint32_t rows[2][2] = {{0, 7}, {0, 7}};
  platform::SmoothScale(column, rows[0], 1, 2, sizeof rows[0]);
  EXPECT_EQ(Bitmap::Unpack(rows[0][0]), kGreen);
  EXPECT_EQ(Bitmap::Unpack(rows[1][0]), platform::colors::White);
  EXPECT_EQ(rows[0][1], 7u);
}

// A part of a frame composed again must leave the rest as it is: every way of drawing stays
// within the clip, and drawing after the clip is cleared reaches everywhere again.
TEST(Bitmap, DrawingStaysWithinTheClip) {
  Bitmap tile(6, 6, kGreen);
  tile.SetPixel(0, 5, kBlue);  // the transparent colour, at the bottom left
  const struct {
    const char* name;
    std::function<void(Bitmap&)> draw;
  } ways[] = {
      {"fill",
       [](Bitmap& b) {
         b.Fill({0, 0, 10, 10}, kGreen);
       }},
      {"fill of pixels",
       [](Bitmap& b) {
         b.FillPixels({0, 0, 20, 20}, kGreen);
       }},
      {"draw", [&](Bitmap& b) { b.Draw(1, 1, tile); }},
      {"transparent draw", [&](Bitmap& b) { b.DrawTransparent(1, 1, tile); }},
      {"stretch",
       [&](Bitmap& b) {
         b.StretchDraw({0, 0, 10, 10}, tile);
       }},
  };
  for (const int scale : {1, 2}) {
    platform::SetDrawingScale(scale);
    for (const auto& way : ways) {
      Bitmap frame(10, 10, kRed);
      frame.SetClip({3, 3, 2, 2});
      way.draw(frame);
      for (int y = 0; y < 10; ++y)
        for (int x = 0; x < 10; ++x) {
          const bool inside = x >= 3 && x < 5 && y >= 3 && y < 5;
          EXPECT_EQ(frame.Pixel(x, y) == kRed, !inside)
              << way.name << " at " << x << "," << y << ", scale " << scale;
        }
      frame.ClearClip();
      way.draw(frame);
      EXPECT_EQ(frame.Pixel(6, 6), kGreen) << way.name;
    }
  }
  platform::SetDrawingScale(1);
}

// A view draws into pixels kept elsewhere, row by row at their pitch; a copy of it owns its
// pixels, and only a new size lets go of the viewed ones.
TEST(Bitmap, AViewDrawsInPlaceAndItsCopiesOwnTheirPixels) {
  platform::SetDrawingScale(1);
  const std::uint32_t b = Bitmap::Pack(kBlue), r = Bitmap::Pack(kRed), g = Bitmap::Pack(kGreen);
  std::vector<std::uint32_t> pixels(5 * 3, b);
  Bitmap view;
  view.View(pixels.data() + 1, 5, 3, 2);
  view.Fill({0, 0, 3, 2}, kRed);
  EXPECT_EQ(pixels, (std::vector<std::uint32_t>{b, r, r, r, b, b, r, r, r, b, b, b, b, b, b}));

  Bitmap copy = view;
  copy.Fill({0, 0, 3, 2}, kGreen);
  EXPECT_EQ(pixels[1], r);
  EXPECT_EQ(copy.Pixel(2, 1), kGreen);

  view.SetSize(3, 2, kGreen);
  EXPECT_TRUE(view.Viewing());
  EXPECT_EQ(pixels, (std::vector<std::uint32_t>{b, g, g, g, b, b, g, g, g, b, b, b, b, b, b}));
  view.SetSize(4, 2, kRed);
  EXPECT_FALSE(view.Viewing());
  EXPECT_EQ(pixels[6], g);
}

}  // namespace
