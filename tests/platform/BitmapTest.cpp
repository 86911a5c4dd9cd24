#include <gtest/gtest.h>

#include <utility>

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

}  // namespace
