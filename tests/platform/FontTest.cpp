#include <gtest/gtest.h>

#include "platform/Font.h"
#include "support/TestApp.h"

namespace {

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

}  // namespace
