#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "platform/BasicControls.h"
#include "platform/Font.h"
#include "support/TestApp.h"

namespace {

// The rows of the text's coverage, cut to the box of its inked pixels: the same glyph of the
// same font, wherever it sits on the line.
std::vector<std::vector<std::uint8_t>> inked(const platform::TextImage& image) {
  int left = image.width, right = -1, top = image.height, bottom = -1;
  for (int y = 0; y < image.height; ++y)
    for (int x = 0; x < image.width; ++x)
      if (image.coverage[static_cast<std::size_t>(y) * image.width + x] != 0) {
        left = std::min(left, x), right = std::max(right, x);
        top = std::min(top, y), bottom = std::max(bottom, y);
      }
  std::vector<std::vector<std::uint8_t>> rows;
  for (int y = top; y <= bottom; ++y) {
    const auto row = image.coverage.begin() + static_cast<long>(y) * image.width;
    rows.emplace_back(row + left, row + right + 1);
  }
  return rows;
}

// Puts the fonts of the test frames back, whatever a test pinned.
struct RestoreTestFonts {
  ~RestoreTestFonts() { platform::PinFontFiles(kTestFont, kTestFallbackFont); }
};

// Characters the window font lacks come from a fallback font: two different ones must not
// both come out as the same empty box.
TEST(Font, DrawsCharactersTheFamilyLacksWithAFallback) {
  TestApp pinned;  // the test font, DejaVu Sans, has no Chinese characters
  const platform::FontSpec font;
  const platform::TextImage mountain = platform::RenderText(font, "\xe5\xb1\xb1");
  const platform::TextImage field = platform::RenderText(font, "\xe7\x94\xb0");
  ASSERT_GT(mountain.width, 0);
  EXPECT_NE(mountain.coverage, field.coverage);
  // Mixed text keeps one baseline and adds the widths of its pieces.
  const platform::TextImage mixed = platform::RenderText(font, "Ab\xe5\xb1\xb1");
  EXPECT_EQ(mixed.width, platform::TextWidth(font, "Ab") + mountain.width);
  EXPECT_EQ(mixed.height, platform::LineHeight(font));
}

// With the fonts pinned, a character the main font lacks comes from the pinned fallback and
// from no other font of the machine, so that a frame is the same wherever it is drawn.
TEST(Font, DrawsWhatThePinnedFontLacksFromThePinnedFallbackOnly) {
  RestoreTestFonts restore;
  const platform::FontSpec font;
  const std::string mountain = "\xe5\xb1\xb1", field = "\xe7\x94\xb0";
  platform::PinFontFiles("", "");
  ASSERT_NE(platform::RenderText(font, mountain).coverage,
            platform::RenderText(font, field).coverage)
      << "this machine has no font for these characters: the test shows nothing";

  platform::PinFontFiles(kTestFont, kTestFallbackFont);
  const auto fromFallback = inked(platform::RenderText(font, mountain));
  ASSERT_FALSE(fromFallback.empty());
  platform::PinFontFiles(kTestFallbackFont, "");
  EXPECT_EQ(fromFallback, inked(platform::RenderText(font, mountain)))
      << "drawn as the pinned fallback draws it";

  // A fallback that lacks them too leaves the main font's box for a missing character, the
  // same for both, though the machine has a font that tells them apart; so does no fallback.
  for (const std::string& fallback : {std::string(kTestFont), std::string()}) {
    platform::PinFontFiles(kTestFont, fallback);
    EXPECT_EQ(platform::RenderText(font, mountain).coverage,
              platform::RenderText(font, field).coverage)
        << "fallback '" << fallback << "'";
  }
}

// Found by fuzzing the help text: a lead byte followed by more continuation bytes than any
// character has. It is no character the family lacks, so it needs no fallback font.
TEST(Font, TakesBytesThatAreNoUtf8) {
  TestApp pinned;
  const platform::FontSpec font;
  for (const std::string& text : {"\xff" + std::string(34, '\x8e'), std::string("\xc3\xbc\xbc\xbc"),
                                  std::string("\x8e"), std::string("\xf8\x88\x80\x80\x80")}) {
    const platform::TextImage image = platform::RenderText(font, text);
    EXPECT_EQ(image.width, platform::TextWidth(font, text));
    EXPECT_EQ(image.height, platform::LineHeight(font));
  }
}

TEST(Font, WrapBreaksAWordLongerThanTheLineBetweenCharacters) {
  TestApp pinned;
  const platform::FontSpec font;
  const int width = 200;
  std::string cjk;
  for (int i = 0; i < 60; ++i) cjk += "日";
  const struct {
    const char* what;
    std::string text;
  } cases[] = {
      {"a path of one word", "/home/player/.local/share/quorvel/Saves/" + std::string(80, 'x')},
      {"words around a long one", "I/O error 5: " + std::string(120, 'y') + " cannot be read"},
      {"CJK", cjk},
      {"a word of 100,000 letters", std::string(100000, 'z')},
  };
  for (const auto& c : cases) {
    std::string text = c.text;
    const auto lines = platform::WrapText(font, text, width);
    std::string joined;
    for (const auto& line : lines) {
      EXPECT_LE(platform::TextWidth(font, line), width) << c.what;
      EXPECT_FALSE(line.empty()) << c.what;
      joined += line;
    }
    std::erase(text, ' ');
    std::erase(joined, ' ');
    EXPECT_EQ(joined, text) << c.what << ": nothing but blanks is lost";
    EXPECT_GT(lines.size(), 1u) << c.what;
  }
}

// Text for a frame at scale 2 comes from the font at twice its height, not from doubled
// pixels, and keeps about the plane's measures of scale 1.
TEST(Font, TextAtScaleTwoIsRenderedAtTwiceTheHeight) {
  TestApp pinned;
  const platform::FontSpec font;
  const platform::TextImage one = platform::RenderText(font, "East Spring");
  const platform::TextImage two = platform::RenderText(font, "East Spring", 2);
  EXPECT_EQ(two.scale, 2);
  EXPECT_NEAR(two.width, one.width, 2);
  EXPECT_NEAR(two.height, one.height, 1);
  EXPECT_NEAR(two.pixelHeight, 2 * one.pixelHeight, 2);
  bool finerThanDoubled = false;
  for (int y = 0; y + 1 < two.pixelHeight; y += 2)
    for (int x = 0; x + 1 < two.pixelWidth; x += 2) {
      auto at = [&](int dx, int dy) {
        return two.coverage[static_cast<std::size_t>(y + dy) * two.pixelWidth + x + dx];
      };
      finerThanDoubled |= at(0, 0) != at(1, 0) || at(0, 0) != at(0, 1) || at(0, 0) != at(1, 1);
    }
  EXPECT_TRUE(finerThanDoubled);
}

// At any scale text comes from the font at that multiple of its height, rounded, keeps about
// the plane's measures of scale 1, and lands with its top left on the pixel edge of its point.
TEST(Font, TextAtAFractionalScaleIsRenderedAtItsOwnSizeAndPlacedOnThePointsEdge) {
  TestApp pinned;
  using platform::Scale;
  const platform::FontSpec font;
  const platform::TextImage one = platform::RenderText(font, "East Spring");
  for (const Scale scale : {Scale{2}, Scale::Of(9, 5), Scale::Of(18, 5)}) {
    const std::string label = std::to_string(scale.num()) + "/" + std::to_string(scale.den());
    const platform::TextImage text = platform::RenderText(font, "East Spring", scale);
    EXPECT_EQ(text.scale, scale) << label;
    // A line's height grows a little less than the font's.
    EXPECT_NEAR(text.pixelHeight, one.pixelHeight * scale.value(), 3) << label;
    EXPECT_NEAR(text.width, one.width, 2) << label;
    EXPECT_NEAR(text.height, one.height, 1) << label;
    platform::Bitmap frame;
    frame.SetSizeAt(120, 30, scale);
    platform::DrawTextImage(frame, {7, 3}, text, platform::colors::White, {0, 0, 120, 30});
    const int left = scale.Edge(7), top = scale.Edge(3);
    for (int y = 0; y < frame.pixelHeight(); ++y)
      for (int x = 0; x < frame.pixelWidth(); ++x) {
        const bool inText =
            x >= left && y >= top && x - left < text.pixelWidth && y - top < text.pixelHeight;
        const int cover =
            inText ? text.coverage[static_cast<std::size_t>(y - top) * text.pixelWidth + x - left]
                   : 0;
        ASSERT_EQ(platform::Bitmap::Unpack(frame.Row(y)[x]).r, cover)
            << label << " at " << x << "," << y;
      }
  }
}

// The tile count and the score sit in boxes 13 points high, lower than the font's line: the
// letters must keep every row of ink they have in a box of their full height.
TEST(LabelText, OneLineInALowBoxKeepsItsLettersWhole) {
  TestApp pinned;
  // The brightness of all the text's pixels, white on black.
  const auto ink = [](int height, platform::Scale scale) {
    platform::SetDrawingScale(scale);
    platform::Label label(nullptr, {0, 0, 200, height}, "Tiles 144 / 144 Scores: 9 gjy");
    label.Transparent = false;
    platform::Bitmap frame(200, 40);
    label.PaintTree(frame, {0, 0});
    long sum = 0;
    for (int y = 0; y < frame.pixelHeight(); ++y)
      for (int x = 0; x < frame.pixelWidth(); ++x)
        sum += platform::Bitmap::Unpack(frame.Row(y)[x]).r;
    return sum;
  };
  using platform::Scale;
  for (const Scale scale : {Scale{1}, Scale{2}, Scale{4}, Scale::Of(9, 5), Scale::Of(18, 5)}) {
    const long whole = ink(40, scale);
    ASSERT_GT(whole, 0);
    EXPECT_EQ(ink(13, scale), whole) << "at scale " << scale.num() << "/" << scale.den();
  }
  platform::SetDrawingScale(1);
}

}  // namespace
