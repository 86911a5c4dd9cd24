/*
 * Drives the instructions window through a test application. When created, the window shows
 * Instructions.txt in its memo. It reports a missing file inside the text and a FIFO or folder in
 * a message box, and it chooses between UTF-8 and Windows-1252 for each file. Back, Escape, or Tab
 * then Enter hide it and uncover the window beneath. The fixture's create wires a data-events
 * object into Program first, because the window takes it in its constructor, and it makes a plain
 * form first so there is a window to uncover.
 */
#include "screens/InstructionsWindow.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <functional>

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
  // A missing file raises no error box; instead the memo shows one line naming the file.
  EXPECT_EQ(window.Memo.Lines(), Lines{"(Missing file \"Instructions.txt\")"});
  EXPECT_TRUE(t.backend().messages.empty());
}

TEST_F(InstructionsTest, AFifoOrAFolderAtItsNameIsReportedNotWaitedFor) {
  // Opening a FIFO for reading blocks until a writer appears, so this test finishes only if the
  // window checks the kind of file first.
  ASSERT_EQ(mkfifo("Instructions.txt", 0644), 0);
  auto& window = create();
  EXPECT_TRUE(window.Memo.Lines().empty());
  EXPECT_EQ(t.MessageTexts(), Lines{"I/O error 5: " + dir.path() +
                                    "Instructions.txt is a FIFO, not a file that can be read."});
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
  // Unlike TextFileReader's Plain rules, a lone CR ends a line here, and an empty file gives no
  // lines at all.
  for (const auto& c : cases) {
    // Each case needs its own folder and application, because the text is read when the window is
    // created; no Start is needed for that.
    TempDir fresh;
    TestApp app;
    WriteFileBytes("Instructions.txt", c.bytes);
    Program each;
    each.DataEvents = &app.app().Create<TDataEvents>();
    auto& window = app.app().Create<TFinstructions>(*each.DataEvents);
    EXPECT_EQ(window.Memo.Lines(), c.lines) << testing::PrintToString(std::string(c.bytes));
  }
}

TEST_F(InstructionsTest, TheTextIsReadAsUtf8WhenItIsAndAsWindows1252Otherwise) {
  const struct {
    const char* what;
    std::string bytes;
    std::string shown;
  } cases[] = {
      {"UTF-8", "Caf\xC3\xA9 \xE2\x80\x94 na\xC3\xAFve \xE2\x82\xAC",
       "Caf\xC3\xA9 \xE2\x80\x94 na\xC3\xAFve \xE2\x82\xAC"},
      {"Windows-1252", "Caf\xE9 \x97 na\xEFve \x80",
       "Caf\xC3\xA9 \xE2\x80\x94 na\xC3\xAFve \xE2\x82\xAC"},
      {"both: one stray byte makes the whole file single-byte", "\xC3\xA9\xE9",
       "\xC3\x83\xC2\xA9\xC3\xA9"},
      {"an overlong form is no UTF-8", "\xC0\xAF", "\xC3\x80\xC2\xAF"},
      {"a UTF-8 sequence cut at the end", "ok\xE2\x80", "ok\xC3\xA2\xE2\x82\xAC"},
  };
  for (const auto& c : cases) {
    // The file is rewritten before each fresh application, so every window reads one case, and the
    // final CR LF ends its single line.
    WriteFileBytes("Instructions.txt", c.bytes + "\r\n");
    TestApp fresh;
    Program other;
    other.DataEvents = &fresh.app().Create<TDataEvents>();
    auto& window = fresh.app().Create<TFinstructions>(*other.DataEvents);
    EXPECT_EQ(window.Memo.Lines(), Lines{c.shown}) << c.what;
  }
}

TEST_F(InstructionsTest, BackUncoversTheWindowBeneath) {
  auto& window = create();
  // beneath is the plain form that create made before the window.
  platform::Form* beneath = t.app().TopForm();
  const struct {
    const char* what;
    std::function<void()> back;
  } ways[] = {
      {"a click on Back", [&] { t.Click(56 + 85, 54 + 28); }},
      {"Escape", [&] { t.Key(platform::Key::Escape); }},
      {"Tab to Back, then Enter",
       [&] {
         t.Key(platform::Key::Tab);
         t.Key(platform::Key::Enter);
       }},
  };
  for (const auto& way : ways) {
    window.Show();
    EXPECT_EQ(t.app().TopForm(), &window) << way.what;
    // Presenting pushes a frame, so the backend's last caption can be checked.
    t.app().PresentIfDirty();
    // The form keeps its caption; the desktop's title for the window stays the program's.
    EXPECT_EQ(window.Caption, "Finstructions");
    EXPECT_EQ(t.backend().lastCaption, "Quorvel");
    way.back();
    EXPECT_FALSE(window.Showing()) << way.what;
    EXPECT_EQ(t.app().TopForm(), beneath) << way.what;
  }
}

TEST_F(InstructionsTest, KeysScrollTheTextAtOnce) {
  std::string text;
  for (int i = 0; i < 200; ++i) text += "Line " + std::to_string(i) + "\r\n";
  WriteFileBytes("Instructions.txt", text);
  auto& window = create();
  window.Show();
  t.Key(platform::Key::PageDown);
  // One PageDown moves the top line by exactly one page, with no event processing in between.
  EXPECT_EQ(window.Memo.TopLine(), window.Memo.VisibleLineCount());
}

}  // namespace
