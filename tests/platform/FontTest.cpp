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

}  // namespace
