/*
 * Decoding a JPEG gives the file's size and colours, and cut-short, foreign or empty bytes throw
 * RuntimeError. Resources are found by name regardless of case, and a missing name or a JPEG asked
 * for as a bitmap throws. A load takes the picture made for the drawing scale, or the nearest one
 * below it. The drawing scale is set by a free function and stays in force for later loads, so the
 * last test puts it back to 1.
 */
#include <gtest/gtest.h>

#include <cstdlib>

#include "platform/Errors.h"
#include "platform/Jpeg.h"
#include "platform/Resources.h"
#include "support/TestApp.h"

namespace {

// Views the string's own buffer without copying, so the span is valid only while that string
// lives; a temporary passed in lasts until the decoding call ends.
std::span<const std::byte> bytes(const std::string& data) {
  return {reinterpret_cast<const std::byte*>(data.data()), data.size()};
}

TEST(Jpeg, DecodesAPictureAtItsOwnSize) {
  const std::string data = ReadFileBytes(QUORVEL_TEST_DATA "/red16x8.jpg");
  platform::Bitmap picture;
  platform::DecodeJpeg(bytes(data), picture);
  EXPECT_EQ(picture.width(), 16);
  EXPECT_EQ(picture.height(), 8);
  // JPEG is lossy, so the red is checked within a margin rather than as exactly 255, 0, 0.
  const platform::Color c = picture.Pixel(5, 3);
  EXPECT_GE(c.r, 250);
  EXPECT_LE(c.g, 5);
  EXPECT_LE(c.b, 5);
}

TEST(Jpeg, DamagedDataIsAnError) {
  std::string data = ReadFileBytes(QUORVEL_TEST_DATA "/red16x8.jpg");
  platform::Bitmap picture;
  // Only the first 20 bytes of a good file, so the picture ends early.
  EXPECT_THROW(platform::DecodeJpeg(bytes(data.substr(0, 20)), picture), platform::RuntimeError);
  EXPECT_THROW(platform::DecodeJpeg(bytes("not a picture"), picture), platform::RuntimeError);
  EXPECT_THROW(platform::DecodeJpeg(bytes(""), picture), platform::RuntimeError);
}

TEST(Resources, AreFoundWithoutRegardToCase) {
  platform::Bitmap background;
  platform::LoadJpegResource("bgSTANDARD", background);
  EXPECT_EQ(background.width(), 800);
  EXPECT_EQ(background.height(), 600);
  platform::Bitmap sheet;
  platform::LoadBitmapResource("tmstandard", sheet);
  EXPECT_EQ(sheet.width(), 241);
  EXPECT_EQ(sheet.Pixel(0, 39), (platform::Color{0, 255, 0}));
}

TEST(Resources, MissingNameOrWrongTypeIsReported) {
  platform::Bitmap picture;
  try {
    platform::LoadJpegResource("NoSuchPicture", picture);
    FAIL();
  } catch (const platform::RuntimeError& error) {
    EXPECT_STREQ(error.what(), "Resource NoSuchPicture not found");
  }
  // BGstandard is found as a JPEG above, so asking for it as a bitmap is the wrong type and must
  // throw.
  EXPECT_THROW(platform::LoadBitmapResource("BGstandard", picture), platform::RuntimeError);
}

TEST(Resources, ThePictureForTheDrawingScaleIsTakenAndTheNearestBelowWhereNone) {
  for (const int scale : {2, 3}) {
    platform::SetDrawingScale(scale);
    platform::Bitmap sheet, marker;
    platform::LoadBitmapResource("TMstandard", sheet);
    platform::LoadBitmapResource("CurImage", marker);
    // Put back to 1 before the checks, so that later loads are not made at 2 or 3.
    platform::SetDrawingScale(1);
    // At 3 no sheet is made for 3, so the scale-2 one is taken: 482 pixels across for 241 points.
    // The marker has only a scale-1 picture, so it stays at 1.
    EXPECT_EQ(sheet.scale(), 2);
    EXPECT_EQ(sheet.pixelWidth(), 482);
    EXPECT_EQ(sheet.width(), 241);
    EXPECT_EQ(sheet.Pixel(0, 39), (platform::Color{0, 255, 0}));
    EXPECT_EQ(marker.scale(), 1);
    EXPECT_EQ(marker.width(), 32);
  }
}

}  // namespace
