#include "screens/InstructionsWindow.h"

#include <gtest/gtest.h>

#include "services/DataModule.h"
#include "shell/Program.h"
#include "support/TestApp.h"

namespace {

using Lines = std::vector<std::string>;

struct InstructionsTest : ::testing::Test {
  TempDir dir;
  TestApp t;
  Program program;

  TFinstructions& create() {
    program.DataEvents = &t.app().Create<TDataEvents>();
    t.app().Create<platform::Form>();  // the window beneath, as the main menu would be
    auto& window = t.app().Create<TFinstructions>(*program.DataEvents);
    t.app().Start();
    return window;
  }
};

TEST_F(InstructionsTest, WithoutTheFileTheBoxSaysSo) {
  auto& window = create();
  EXPECT_EQ(window.Memo.Lines(), Lines{"(Missing file \"Instructions.txt\")"});
  EXPECT_TRUE(t.backend().messages.empty());
}

TEST_F(InstructionsTest, TheFileIsShownLineByLineWhateverItsLineEnds) {
  const struct {
    const char* bytes;
    Lines lines;
  } cases[] = {
      {"", {}},
      {"Goal\r\n\r\nFree tiles\r\n", {"Goal", "", "Free tiles"}},
      {"Goal\n\nFree tiles\n", {"Goal", "", "Free tiles"}},
      {"Goal\r\rFree tiles", {"Goal", "", "Free tiles"}},
  };
  for (const auto& c : cases) {
    TempDir fresh;
    TestApp app;
    WriteFileBytes("Instructions.txt", c.bytes);
    Program each;
    each.DataEvents = &app.app().Create<TDataEvents>();
    auto& window = app.app().Create<TFinstructions>(*each.DataEvents);
    EXPECT_EQ(window.Memo.Lines(), c.lines) << testing::PrintToString(std::string(c.bytes));
  }
}

TEST_F(InstructionsTest, BackUncoversTheWindowBeneath) {
  auto& window = create();
  platform::Form* beneath = t.app().TopForm();
  window.Show();
  EXPECT_EQ(t.app().TopForm(), &window);
  t.app().PresentIfDirty();
  EXPECT_EQ(t.backend().lastCaption, "Finstructions");
  t.Click(56 + 85, 54 + 28);
  EXPECT_FALSE(window.Showing());
  EXPECT_EQ(t.app().TopForm(), beneath);
}

TEST_F(InstructionsTest, KeysScrollTheTextAtOnce) {
  std::string text;
  for (int i = 0; i < 200; ++i) text += "Line " + std::to_string(i) + "\r\n";
  WriteFileBytes("Instructions.txt", text);
  auto& window = create();
  window.Show();
  t.Key(platform::Key::PageDown);
  EXPECT_EQ(window.Memo.TopLine(), window.Memo.VisibleLineCount());
}

}  // namespace
