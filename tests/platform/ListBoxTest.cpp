/*
 * Exercises ListBox through TestApp's simulated clicks, keys and wheel events, and by reading the
 * painted frame. It covers choosing rows, OnClick reports, scrolling, the scroll bar, row colours
 * and alignment, the disabled state, and index errors. The fixture sets 20-pixel rows and counts
 * OnClick calls. fill replaces the rows with numbered ones. The row helpers place visible row n at
 * y 50+20n to 69+20n.
 */
#include "platform/ListBox.h"

#include <gtest/gtest.h>

#include "platform/Form.h"
#include "support/TestApp.h"

namespace {

using platform::Key;

class ListForm : public platform::Form {
 public:
  using Form::Form;
  // Ten rows of 20 pixels fit.
  platform::ListBox list{this, {100, 50, 200, 200}};
};

struct ListBoxTest : ::testing::Test {
  TestApp t;
  ListForm& form = t.app().Create<ListForm>();
  platform::ListBox& list = form.list;
  int clicks = 0;

  void SetUp() override {
    // With 20-pixel rows, the 200-pixel-high box shows exactly ten rows, which every row helper
    // and expected index below assumes.
    list.SetItemHeight(20);
    list.OnClick = [this] { ++clicks; };
    t.app().Start();
  }
  void fill(int count) {
    std::vector<std::string> rows;
    for (int i = 0; i < count; ++i) rows.push_back("row " + std::to_string(i));
    list.SetItems(rows);
  }
  void clickRow(int visibleRow) { t.Click(150, 50 + 20 * visibleRow + 10); }
  void wheel(int steps) {
    t.app().Dispatch({.type = platform::EventType::MouseWheel, .pos = {150, 100}, .wheel = steps});
  }
  // Pixels of a colour in one visible row, left of where a scroll bar would be.
  int pixelsInRow(int visibleRow, platform::Color color) {
    const platform::Bitmap frame = t.app().Frame();
    int count = 0;
    for (int y = 50 + 20 * visibleRow; y < 70 + 20 * visibleRow; ++y)
      for (int x = 100; x < 284; ++x) count += frame.Pixel(x, y) == color;
    return count;
  }
};

TEST_F(ListBoxTest, ClicksAndKeysChooseRowsAndReportEachChoice) {
  fill(5);
  // Visible row 7 of five rows is empty space, so nothing is chosen and OnClick is not called.
  clickRow(7);
  EXPECT_EQ(list.ItemIndex(), -1) << "below the last row";
  EXPECT_EQ(clicks, 0);
  clickRow(2);
  EXPECT_EQ(list.ItemIndex(), 2);
  EXPECT_EQ(clicks, 1);
  EXPECT_EQ(form.Focused(), &list);
  // At the last row, Down stays put; at the first, Up stays put. The click plus the five keys that
  // moved the selection make six reports.
  const struct {
    Key key;
    int index;
  } steps[] = {{Key::Down, 3}, {Key::End, 4}, {Key::Down, 4},    {Key::Up, 3},
               {Key::Home, 0}, {Key::Up, 0},  {Key::PageDown, 4}};
  for (const auto& step : steps) {
    t.Key(step.key);
    EXPECT_EQ(list.ItemIndex(), step.index) << static_cast<int>(step.key);
  }
  EXPECT_EQ(clicks, 6) << "only keys that moved the selection count";

  // SetItems clears the selection, and Down with nothing selected picks row 0.
  list.SetItems({"a"});
  EXPECT_EQ(list.ItemIndex(), -1);
  t.Key(Key::Down);
  EXPECT_EQ(list.ItemIndex(), 0) << "the first key chooses the first row";
}

TEST_F(ListBoxTest, RowsThatDoNotFitScrollWithTheSelection) {
  fill(30);
  ASSERT_EQ(list.VisibleRowCount(), 10);
  t.Click(150, 60);
  // End selects row 29 and scrolls the top to 20, making it the last of ten visible rows. PageUp
  // then moves ten rows up, to 19, which becomes the top.
  t.Key(Key::End);
  EXPECT_EQ(list.TopIndex(), 20);
  t.Key(Key::PageUp);
  EXPECT_EQ(list.ItemIndex(), 19);
  EXPECT_EQ(list.TopIndex(), 19);
  // One wheel step up scrolls three rows, 19 to 16. Ten steps down would scroll thirty rows but
  // stop at 20, the last top that still fills the box.
  wheel(1);
  EXPECT_EQ(list.TopIndex(), 16);
  wheel(-10);
  EXPECT_EQ(list.TopIndex(), 20);
  t.Click(300 - 8, 55);  // the scroll bar's up arrow
  EXPECT_EQ(list.TopIndex(), 19);
  const int before = clicks;
  clickRow(0);
  // With top 19, visible row 0 is index 19.
  EXPECT_EQ(list.Item(list.ItemIndex()), "row 19") << "rows are found below the scrolled top";
  EXPECT_EQ(clicks, before + 1);
  list.SetItemIndex(2);
  // Selecting a row above the top scrolls it to the top.
  EXPECT_EQ(list.TopIndex(), 2);
}

TEST_F(ListBoxTest, TheScrollBarIsDrawnOnlyWhenRowsDoNotFit) {
  auto barPixels = [&] {
    const platform::Bitmap frame = t.app().Frame();
    int count = 0;
    for (int y = 50; y < 250; ++y)
      for (int x = 284; x < 300; ++x) count += frame.Pixel(x, y) != platform::colors::Black;
    return count;
  };
  fill(10);
  // Ten rows fit exactly, so there is no bar and the wheel cannot scroll. An eleventh row brings a
  // bar that colours more than half of its 16 by 200 pixels.
  EXPECT_EQ(barPixels(), 0);
  wheel(-1);
  EXPECT_EQ(list.TopIndex(), 0);
  fill(11);
  EXPECT_GT(barPixels(), 16 * 200 / 2);
}

TEST_F(ListBoxTest, TheSelectedRowIsWhiteOnNavy) {
  fill(3);
  list.Font.color = platform::colors::Grey;
  list.SetItemIndex(1);
  // More than 150 x 15 navy pixels in row 1 means most of the row is the selection background. The
  // grey font gives way to white there, while row 0 keeps grey.
  EXPECT_GT(pixelsInRow(1, platform::colors::Navy), 150 * 15);
  EXPECT_GT(pixelsInRow(1, platform::colors::White), 10);
  EXPECT_EQ(pixelsInRow(0, platform::colors::Navy), 0);
  EXPECT_GT(pixelsInRow(0, platform::colors::Grey), 10);
  EXPECT_EQ(pixelsInRow(0, platform::colors::White), 0);
}

TEST_F(ListBoxTest, AlignedRowsLieAtTheirSide) {
  list.SetItems({"10."});
  auto inkColumns = [&] {
    const platform::Bitmap frame = t.app().Frame();
    int left = 1000, right = -1;
    for (int y = 50; y < 70; ++y)
      for (int x = 100; x < 300; ++x)
        if (frame.Pixel(x, y) == platform::colors::White)
          left = std::min(left, x), right = std::max(right, x);
    return std::pair{left, right};
  };
  // Left-aligned text starts within four pixels of the left edge at 100. Right-aligned, it ends at
  // 290 or beyond and starts past 250.
  EXPECT_LE(inkColumns().first, 104);
  list.Align = platform::Alignment::Right;
  list.Invalidate();
  EXPECT_GE(inkColumns().second, 290);
  EXPECT_GT(inkColumns().first, 250);
}

TEST_F(ListBoxTest, DisabledItTakesNoSelectionScrollingOrFocusAndLooksTheSame) {
  fill(30);
  list.Font.color = platform::colors::Grey;
  const platform::Bitmap enabledLook = t.app().Frame();
  list.SetEnabled(false);
  // A disabled list cannot take the focus. The click, wheel, SetFocus and Down that follow leave
  // the selection, top row and click count unchanged.
  EXPECT_FALSE(list.CanFocus());
  clickRow(3);
  wheel(-3);
  form.SetFocus(&list);
  t.Key(Key::Down);
  EXPECT_EQ(list.ItemIndex(), -1);
  EXPECT_EQ(list.TopIndex(), 0);
  EXPECT_EQ(clicks, 0);
  const platform::Bitmap disabledLook = t.app().Frame();
  // Pixel for pixel, the disabled box looks as it did when enabled, grey text included.
  for (int y = 50; y < 250; ++y)
    for (int x = 100; x < 300; ++x)
      ASSERT_EQ(disabledLook.Pixel(x, y), enabledLook.Pixel(x, y)) << x << "," << y;
  EXPECT_GT(pixelsInRow(0, platform::colors::Grey), 10);
}

TEST_F(ListBoxTest, IndexesOutsideTheRowsRaiseTheListError) {
  fill(3);
  // ErrorOf gives the message thrown. An index past either end raises the list error naming that
  // index, and a valid SetItem still works afterwards.
  EXPECT_EQ(ErrorOf([&] { (void)list.Item(3); }), "List index out of bounds (3)");
  EXPECT_EQ(ErrorOf([&] { list.SetItem(-1, "x"); }), "List index out of bounds (-1)");
  EXPECT_EQ(ErrorOf([&] { list.SetItemIndex(5); }), "List index out of bounds (5)");
  list.SetItem(2, "changed");
  EXPECT_EQ(list.Item(2), "changed");
}

}  // namespace
