/*
 * Tests a read-only multi-line text box placed at x 50, y 100, 300 wide and 200 high: how text
 * splits into lines, how long lines wrap, how keys, the wheel and the scroll bar move its top
 * line, that typing leaves it unchanged, and what it paints. The fixture starts a fresh app and
 * focuses the memo before each test body runs. The scrolling tests fill the box with 100 numbered
 * lines so the text is taller than the box.
 */
#include "platform/Memo.h"

#include <gtest/gtest.h>

#include "platform/Form.h"
#include "support/TestApp.h"

namespace {

using Lines = std::vector<std::string>;

class MemoForm : public platform::Form {
 public:
  using Form::Form;
  // The pixel positions in the tests derive from this rectangle: the scroll bar column at x 342 is
  // 50 + 300 - 8, and painted rows are sampled from y 102.
  platform::Memo memo{this, {50, 100, 300, 200}};
};

struct MemoTest : ::testing::Test {
  TestApp t;
  // Members initialise in declaration order, so t must come before form, which is created through
  // t's app.
  MemoForm& form = t.app().Create<MemoForm>();
  platform::Memo& memo = form.memo;

  void SetUp() override {
    t.app().Start();
    // The memo needs the focus for t.Key to reach it.
    form.SetFocus(&memo);
  }
  void fillLines(int count) {
    std::string text;
    for (int i = 0; i < count; ++i) text += "line " + std::to_string(i) + "\n";
    memo.SetText(text);
  }
  // Window coordinates of a point of the scroll bar, y relative to the memo's top.
  void clickScrollBar(int y) { t.Click(50 + 300 - 8, 100 + y); }
};

TEST_F(MemoTest, EveryKindOfLineEndEndsALine) {
  // A final line end closes the last line without opening another, so "a\r\n" is one line and "\n"
  // is one empty line. "\r\r" is two line ends, not one pair.
  const struct {
    const char* text;
    Lines lines;
  } cases[] = {
      {"", {}},
      {"a\r\nb", {"a", "b"}},
      {"a\nb", {"a", "b"}},
      {"a\rb", {"a", "b"}},
      {"a\r\n", {"a"}},
      {"\n", {""}},
      {"a\n\nb", {"a", "", "b"}},
      {"a\r\rb\n\r\n", {"a", "", "b", ""}},
  };
  for (const auto& c : cases) {
    memo.SetText(c.text);
    EXPECT_EQ(memo.Lines(), c.lines) << testing::PrintToString(std::string(c.text));
  }
  // The last case leaves "" as the final line, so "more" at the back shows that Add appends a line
  // after the set text.
  memo.Add("more");
  EXPECT_EQ(memo.Lines().back(), "more");
}

TEST_F(MemoTest, LongLinesWrapAtTheBoxWidthKeepingEveryWord) {
  std::string sentence;
  for (int i = 0; i < 40; ++i) sentence += (i > 0 ? " word" : "word") + std::to_string(i);
  const std::string longWord(200, 'x');
  memo.SetText(sentence + "\n" + longWord);
  // Wrapped text may only use the box width left of the scroll bar.
  const int width = 300 - platform::Memo::kScrollBarWidth;
  const auto& shown = memo.DisplayLines();
  ASSERT_GT(shown.size(), 4u);
  std::string words, xs;
  for (const auto& line : shown) {
    EXPECT_LE(platform::TextWidth(memo.Font, line), width) << line;
    (line[0] == 'x' ? xs : words) += line[0] == 'x' ? line : line + " ";
  }
  // Every word line adds a trailing space when joined, so a wrap that dropped, split or repeated a
  // word changes the string. The x pieces have no spaces and join straight back to the
  // 200-character word.
  EXPECT_EQ(words, sentence + " ");
  EXPECT_EQ(xs, longWord);
  // Wrapping changes only the displayed lines, never the stored ones.
  EXPECT_EQ(memo.Lines().size(), 2u);
}

TEST_F(MemoTest, KeysWheelAndScrollBarScrollWithinTheText) {
  fillLines(100);
  const int page = memo.VisibleLineCount();
  const int last = 100 - page;
  ASSERT_GT(page, 5);
  // Each step starts from the top line left by the previous one, so the order matters. For
  // example, End gives 100 - page, and Down there stays clamped.
  const struct {
    const char* what;
    std::function<void()> act;
    int top;
  } steps[] = {
      {"up at the top", [&] { t.Key(platform::Key::Up); }, 0},
      {"down", [&] { t.Key(platform::Key::Down); }, 1},
      {"page down", [&] { t.Key(platform::Key::PageDown); }, 1 + page},
      {"page up", [&] { t.Key(platform::Key::PageUp); }, 1},
      {"end", [&] { t.Key(platform::Key::End); }, last},
      {"down at the end", [&] { t.Key(platform::Key::Down); }, last},
      {"home", [&] { t.Key(platform::Key::Home); }, 0},
      {"wheel towards the user",
       [&] {
         // From top 0, a wheel value of -2 gives top 6, so each notch moves three lines and a
         // negative value scrolls toward the end.
         t.app().Dispatch(
             {.type = platform::EventType::MouseWheel, .pos = {100, 150}, .wheel = -2});
       },
       6},
      {"wheel away",
       [&] {
         t.app().Dispatch({.type = platform::EventType::MouseWheel, .pos = {100, 150}, .wheel = 1});
       },
       3},
      {"down arrow", [&] { clickScrollBar(195); }, 4},
      {"up arrow", [&] { clickScrollBar(5); }, 3},
      {"track below the thumb", [&] { clickScrollBar(180); }, 3 + page},
      {"track above the thumb", [&] { clickScrollBar(20); }, 3},
  };
  for (const auto& step : steps) {
    step.act();
    EXPECT_EQ(memo.TopLine(), step.top) << step.what;
  }
}

TEST_F(MemoTest, DraggingTheThumbScrollsToTheEnd) {
  fillLines(100);
  t.MouseDown(342, 100 + 20);
  t.MouseMove(342, 100 + 400);
  EXPECT_EQ(memo.TopLine(), 100 - memo.VisibleLineCount());
  t.app().Dispatch({.type = platform::EventType::MouseUp, .pos = {342, 500}});
  // The button has been released, so moving back no longer drags.
  t.MouseMove(342, 100 + 20);
  EXPECT_EQ(memo.TopLine(), 100 - memo.VisibleLineCount());
}

TEST_F(MemoTest, TypedTextIsRefused) {
  memo.SetText("fixed");
  // The click inside the text area gives the memo the focus, which the assert checks before
  // typing.
  t.Click(100, 150);
  ASSERT_EQ(form.Focused(), &memo);
  t.Type("abc");
  t.Key(platform::Key::Backspace);
  t.Key(platform::Key::Delete);
  EXPECT_EQ(memo.Lines(), Lines{"fixed"});
}

TEST_F(MemoTest, ShowsTheLinesFromTheTopLineInWhiteOnBlack) {
  // Counts pixels with green above 200 in a 12-pixel band starting at row top, across the text
  // area left of the scroll bar.
  auto brightPixelsInLine = [&](int top) {
    const platform::Bitmap frame = t.app().Frame();
    int bright = 0;
    for (int y = top; y < top + 12; ++y)
      for (int x = 52; x < 300; ++x) bright += frame.Pixel(x, y).g > 200;
    return bright;
  };
  // The first line is empty, so the top band stays black while the second band shows the H glyphs.
  memo.SetText("\nHHHH");
  EXPECT_EQ(brightPixelsInLine(102), 0);
  EXPECT_EQ(t.app().Frame().Pixel(60, 105), platform::colors::Black);
  const int second = 102 + platform::LineHeight(memo.Font);
  EXPECT_GT(brightPixelsInLine(second), 20);
  fillLines(100);
  t.Key(platform::Key::Down);
  EXPECT_GT(brightPixelsInLine(102), 20);
}

// Found by fuzzing the help text: a line of NULs and control characters renders as a text of
// no width, which drawing must take without stepping off its (null) pixels.
TEST_F(MemoTest, PaintsLinesOfNoVisibleWidth) {
  // The explicit length 27 keeps the embedded NULs, which a plain C-string constructor would stop
  // at.
  const std::string text("Qe\x8eY\r\n\r}\x98\x17\0\n\r\0\r}\x98\x17\x03\n\r\0\0iUQe", 27);
  memo.SetText(text);
  ASSERT_EQ(memo.Lines().size(), 8u);
  ASSERT_EQ(memo.Lines()[4], std::string(1, '\0'));
  const int lineHeight = platform::LineHeight(memo.Font);
  const platform::Bitmap frame = t.app().Frame();
  // Samples the middle row of the fifth line, the one holding only a NUL.
  for (int x = 52; x < 300; ++x)
    ASSERT_EQ(frame.Pixel(x, 102 + 4 * lineHeight + lineHeight / 2), platform::colors::Black)
        << "the line of a lone NUL shows nothing, at x " << x;
}

}  // namespace
