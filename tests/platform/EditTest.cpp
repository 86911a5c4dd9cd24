/*
 * Drives a single-line Edit through TestApp's simulated clicks, typing and keys, and checks these
 * behaviours: editing on whole UTF-8 characters, MaxLength in characters, OnKeyPress seeing and
 * cancelling keys, ReadOnly, selections, and scrolling of long text. SetUp starts the app and
 * clicks inside the box, so each test begins with the box focused. inkSpan reads the painted frame
 * to find where text and caret show.
 */
#include "platform/Edit.h"

#include <gtest/gtest.h>

#include "platform/Form.h"
#include "support/TestApp.h"

namespace {

using platform::Key;

class EditForm : public platform::Form {
 public:
  using Form::Form;
  platform::Edit edit{this, {100, 100, 200, 24}};
};

struct EditTest : ::testing::Test {
  TestApp t;
  EditForm& form = t.app().Create<EditForm>();
  platform::Edit& edit = form.edit;
  std::string pressed;

  void SetUp() override {
    t.app().Start();
    // The point (150, 110) lies inside the box, which spans x 100 to 299 and y 100 to 123; the
    // click gives it the focus.
    t.Click(150, 110);
    // The handler is installed after the click, and it records each key it is offered as one
    // character, so Enter shows as \r and Backspace as \b.
    edit.OnKeyPress = [this](char& key) { pressed += key; };
  }
  // Columns of the box that hold the text's white pixels (the caret included).
  std::pair<int, int> inkSpan() {
    const platform::Bitmap frame = t.app().Frame();
    int left = 1000, right = -1;
    // The scan stays inside a one-pixel border. A red channel above 200 counts as ink; when
    // nothing is inked, left stays 1000 and right stays -1.
    for (int y = 102; y < 122; ++y)
      for (int x = 101; x < 299; ++x)
        if (frame.Pixel(x, y).r > 200) left = std::min(left, x), right = std::max(right, x);
    return {left, right};
  }
};

TEST_F(EditTest, TypingAndTheEditingKeysWorkOnWholeCharacters) {
  ASSERT_EQ(form.Focused(), &edit);
  // CaretPos counts bytes. After "héllo" it is 6 because é takes two bytes, two Right presses from
  // 0 end at 3, and typing 日 at 1 moves it to 4.
  const struct {
    const char* what;
    std::function<void()> act;
    const char* text;
    std::size_t caret;
  } steps[] = {
      {"type", [&] { t.Type("héllo"); }, "héllo", 6},
      {"left", [&] { t.Key(Key::Left); }, "héllo", 5},
      {"backspace", [&] { t.Key(Key::Backspace); }, "hélo", 4},
      {"home", [&] { t.Key(Key::Home); }, "hélo", 0},
      {"right over é",
       [&] {
         t.Key(Key::Right);
         t.Key(Key::Right);
       },
       "hélo", 3},
      {"backspace over é", [&] { t.Key(Key::Backspace); }, "hlo", 1},
      {"delete", [&] { t.Key(Key::Delete); }, "ho", 1},
      {"type in the middle", [&] { t.Type("日"); }, "h日o", 4},
      {"end", [&] { t.Key(Key::End); }, "h日o", 5},
      {"delete at the end", [&] { t.Key(Key::Delete); }, "h日o", 5},
      {"control bytes are not text", [&] { t.Type("\t\x7f"); }, "h日o", 5},
  };
  for (const auto& step : steps) {
    step.act();
    EXPECT_EQ(edit.Text(), step.text) << step.what;
    EXPECT_EQ(edit.CaretPos(), step.caret) << step.what;
  }
  // Backspace and Left in an empty box must change nothing.
  edit.SetText("");
  t.Key(Key::Backspace);
  t.Key(Key::Left);
  EXPECT_EQ(edit.Text(), "");
}

TEST_F(EditTest, MaxLengthCountsCharactersAndNeverSplitsOne) {
  // Five characters: abc plus 日本 fill the limit, so 語 and then x are dropped whole; after
  // Backspace removes 本, é fits as the fifth.
  edit.MaxLength = 5;
  t.Type("abc");
  t.Type("日本語");
  EXPECT_EQ(edit.Text(), "abc日本");
  t.Type("x");
  EXPECT_EQ(edit.Text(), "abc日本");
  t.Key(Key::Backspace);
  t.Type("é");
  EXPECT_EQ(edit.Text(), "abc日é");
}

TEST_F(EditTest, TheKeyHandlerSeesEnterBackspaceAndTypingAndCanSwallowThem) {
  t.Type("a");
  t.Type("bc");
  t.Key(Key::Enter);
  t.Key(Key::Backspace);
  EXPECT_EQ(pressed, "ab\r\b");
  EXPECT_EQ(edit.Text(), "ab");
  // Setting the key to 0 cancels it. From here only k gets through, and Backspace no longer
  // deletes.
  edit.OnKeyPress = [](char& key) {
    if (key != 'k') key = 0;
  };
  t.Type("x");
  t.Key(Key::Backspace);
  t.Type("k");
  EXPECT_EQ(edit.Text(), "abk");
}

TEST_F(EditTest, ReadOnlyRefusesChangesButMovesTheCaretAndReportsEnter) {
  edit.SetText("fixed");
  edit.ReadOnly = true;
  t.Type("x");
  t.Key(Key::Backspace);
  t.Key(Key::Home);
  t.Key(Key::Delete);
  t.Key(Key::Enter);
  EXPECT_EQ(edit.Text(), "fixed");
  // Home still moves the caret, and Enter still reaches OnKeyPress, though every change is
  // refused.
  EXPECT_EQ(edit.CaretPos(), 0u);
  EXPECT_EQ(pressed.back(), '\r');
}

TEST_F(EditTest, ASelectedTextIsReplacedByWhatIsTyped) {
  edit.SetText("Enter your name");
  edit.SelectAll();
  t.Type("B");
  EXPECT_EQ(edit.Text(), "B");
  edit.SelectAll();
  t.Key(Key::Backspace);
  EXPECT_EQ(edit.Text(), "");
  edit.SetText("keep");
  edit.SelectAll();
  // Left clears the selection and leaves the caret at 0, so x is inserted instead of replacing
  // "keep".
  t.Key(Key::Left);
  t.Type("x");
  EXPECT_EQ(edit.Text(), "xkeep") << "a movement key ends the selection";
}

TEST_F(EditTest, LongTextScrollsToKeepTheCaretInTheBox) {
  t.Type(std::string(60, 'W') + "end");
  // Sixty-three characters overflow the 200-pixel box. The right end of the ink at 280 or beyond
  // shows the view scrolled to the caret.
  const auto [left, right] = inkSpan();
  EXPECT_GE(left, 101);
  EXPECT_GE(right, 280) << "the end of the text and the caret show at the right";
  t.Key(Key::Home);
  EXPECT_LE(inkSpan().first, 106) << "the start of the text is back at the left";
  t.Click(103, 110);
  EXPECT_EQ(edit.CaretPos(), 0u);
  t.Click(298, 110);
  // After Home, a click at the right edge lands inside the visible start of the text, not at its
  // end.
  EXPECT_GT(edit.CaretPos(), 10u);
  EXPECT_LT(edit.CaretPos(), 63u);
}

TEST_F(EditTest, TheCaretShowsOnlyWhileTheBoxHasTheFocus) {
  EXPECT_GT(inkSpan().second, 0) << "the caret of an empty box";
  form.SetFocus(nullptr);
  // With the focus gone, no caret is drawn, so inkSpan finds nothing and right is -1.
  EXPECT_EQ(inkSpan().second, -1);
  edit.SetText("ab");
  t.Click(299, 112);
  EXPECT_EQ(edit.CaretPos(), 2u) << "a click right of the text puts the caret at its end";
}

}  // namespace
