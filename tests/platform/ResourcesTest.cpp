#include <gtest/gtest.h>

#include "platform/Resources.h"
#include "runtime/Errors.h"

namespace {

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
  } catch (const runtime::RuntimeError& error) {
    EXPECT_STREQ(error.what(), "Resource NoSuchPicture not found");
  }
  EXPECT_THROW(platform::LoadBitmapResource("BGstandard", picture), runtime::RuntimeError);
}

TEST(Resources, ThePictureForTheDrawingScaleIsTakenAndTheNearestBelowWhereNone) {
  for (const int scale : {2, 3}) {
    platform::SetDrawingScale(scale);
    platform::Bitmap sheet, marker;
    platform::LoadBitmapResource("TMstandard", sheet);
    platform::LoadBitmapResource("CurImage", marker);
    platform::SetDrawingScale(1);
    EXPECT_EQ(sheet.scale(), 2);
    EXPECT_EQ(sheet.pixelWidth(), 482);
    EXPECT_EQ(sheet.width(), 241);
    EXPECT_EQ(sheet.Pixel(0, 39), (platform::Color{0, 255, 0}));
    EXPECT_EQ(marker.scale(), 1);
    EXPECT_EQ(marker.width(), 32);
  }
}

}  // namespace
