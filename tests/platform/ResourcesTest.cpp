#include <gtest/gtest.h>

#include <string>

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

// A picture comes at the drawing scale, whichever file it is made from: its pixels are those
// its points cover, and its transparent key is not blended into its outline. A background
// made for less stays as it is (drawing enlarges it).
TEST(Resources, APictureIsBroughtToThePixelsItCoversAtTheDrawingScale) {
  using platform::Scale;
  const struct {
    Scale scale;
    int sheetPixels, markerPixels;
    Scale backgroundScale;  // kept at its file's where that is less
  } cases[] = {{2, 482, 64, 2},
               {3, 723, 96, 2},
               {Scale::Of(9, 5), 433, 57, Scale::Of(9, 5)},
               {Scale::Of(18, 5), 867, 115, 2},
               {Scale::Of(32, 25), 308, 40, Scale::Of(32, 25)}};
  for (const auto& c : cases) {
    platform::SetDrawingScale(c.scale);
    platform::Bitmap sheet, marker, background;
    platform::LoadBitmapResource("TMstandard", sheet);
    platform::LoadBitmapResource("CurImage", marker);
    platform::LoadJpegResource("BGstandard", background);
    platform::SetDrawingScale(1);
    const std::string label = std::to_string(c.scale.num()) + "/" + std::to_string(c.scale.den());
    EXPECT_EQ(sheet.scale(), c.scale) << label;
    EXPECT_EQ(sheet.pixelWidth(), c.sheetPixels) << label;
    EXPECT_EQ(sheet.width(), 241) << label;
    EXPECT_EQ(marker.pixelWidth(), c.markerPixels) << label;
    EXPECT_EQ(marker.width(), 32) << label;
    EXPECT_EQ(background.scale(), c.backgroundScale) << label;
    EXPECT_EQ(background.width(), 800) << label;
    EXPECT_EQ(background.pixelWidth(), c.backgroundScale.Edge(800)) << label;
    EXPECT_EQ(background.pixelHeight(), c.backgroundScale.Edge(600)) << label;
    // Every pixel of the key's colour or of none near it: a blend of the key and the tile
    // would show as a fringe where the sheet is drawn transparently.
    const std::uint32_t key = platform::Bitmap::Pack({0, 255, 0});
    int fringe = 0;
    for (int y = 0; y < sheet.pixelHeight(); ++y)
      for (int x = 0; x < sheet.pixelWidth(); ++x) {
        const platform::Color p = platform::Bitmap::Unpack(sheet.Row(y)[x]);
        if (sheet.Row(y)[x] != key && p.g > 200 && p.r < 60 && p.b < 60) ++fringe;
      }
    EXPECT_EQ(fringe, 0) << label;
    EXPECT_EQ(sheet.Pixel(0, 39), (platform::Color{0, 255, 0})) << label;
  }
}

}  // namespace
