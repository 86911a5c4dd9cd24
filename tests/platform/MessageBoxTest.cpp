/*
 * Tests the modal message box opened by ShowMessage. It reads the test back end's queued events
 * until Enter, Escape, Space or a complete click on Ok closes it. While it is open, no input
 * reaches the form beneath, timers and posted work keep running, and it paints over the window
 * only while it shows. Errors thrown inside Guard are reported both in a box and on one line of
 * standard error. Further tests cover a quit that arrives while a box shows, and a missing font,
 * which ends the program with exit code 1.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "platform/BasicControls.h"
#include "platform/Font.h"
#include "platform/MessageBox.h"
#include "platform/Timer.h"
#include "support/TestApp.h"

namespace {

using platform::Event;
using platform::EventType;
using platform::Key;

// These helpers build KeyDown and mouse events for the back end's queue.
Event key(Key k) {
  return {.type = EventType::KeyDown, .key = k};
}
Event letter(char c) {
  return {.type = EventType::KeyDown, .key = Key::Character, .character = c};
}
Event mouse(EventType type, platform::Point at) {
  return {.type = type, .pos = at};
}

// A form whose button lies under where the box shows; the form owns it, so the program's
// end may destroy both.
struct ButtonForm : platform::Form {
  using Form::Form;
  // The image covers the whole 800 by 600 window, so any click that leaks past the box lands on
  // it.
  platform::Image button{this, {0, 0, 800, 600}};
};

struct MessageBoxTest : ::testing::Test {
  TestApp t;
  ButtonForm& form = t.app().Create<ButtonForm>();
  platform::Image& button = form.button;
  int buttonClicks = 0;

  MessageBoxTest() {
    form.BackColor = platform::colors::Silver;  // unlike any part of the box
    // With TabStop set and the focus on it, a leaked Enter or Space would click the button and
    // raise buttonClicks.
    button.TabStop = true;
    button.OnClick = [this] { ++buttonClicks; };
    form.SetFocus(&button);
    t.app().Start();
  }

  // Where Ok of a box with this text lies.
  static platform::Rect okOf(const std::string& text) {
    // This relies on a box with the same title, text and kind laying out as the one ShowMessage
    // shows.
    return platform::MessageBox("Quorvel", text, platform::MessageKind::Plain).OkBounds();
  }
};

TEST_F(MessageBoxTest, OnlyEnterEscapeSpaceOrOkCloseItAndNothingBeneathTakesInput) {
  const platform::Rect ok = okOf("Layout refused");
  const platform::Point onOk{ok.x + ok.w / 2, ok.y + ok.h / 2};
  const platform::Point outside{5, 5};
  const struct {
    const char* what;
    std::vector<Event> input;
    std::size_t leftOver;  // events still queued when the box has closed
  } cases[] = {
      {"Enter", {key(Key::Enter), key(Key::Enter)}, 1},
      {"Escape", {key(Key::Escape), key(Key::Enter)}, 1},
      {"Space", {key(Key::Space), key(Key::Enter)}, 1},
      {"click on Ok",
       {mouse(EventType::MouseDown, onOk), mouse(EventType::MouseUp, onOk), key(Key::Enter)},
       1},
      {"other keys and typing",
       {letter('x'),
        key(Key::Tab),
        key(Key::F2),
        {.type = EventType::TextInput, .text = "a"},
        key(Key::Enter),
        key(Key::Enter)},
       1},
      {"a click beside Ok",
       {mouse(EventType::MouseDown, outside), mouse(EventType::MouseUp, outside), key(Key::Enter),
        key(Key::Enter)},
       1},
      {"pressed on Ok, released beside it",
       {mouse(EventType::MouseDown, onOk), mouse(EventType::MouseUp, outside), key(Key::Enter),
        key(Key::Enter)},
       1},
  };
  for (const auto& c : cases) {
    // This replaces the queue, so no case inherits events from the one before.
    t.backend().queued.assign(c.input.begin(), c.input.end());
    t.app().ShowMessage("Layout refused");
    EXPECT_EQ(t.backend().queued.size(), c.leftOver) << c.what;
    EXPECT_EQ(t.app().OpenMessage(), nullptr) << c.what;
  }
  EXPECT_EQ(buttonClicks, 0) << "the button beneath took a key or click";
  // Each ShowMessage records exactly one message with the back end, one per case.
  ASSERT_EQ(t.backend().messages.size(), std::size(cases));
  EXPECT_EQ(t.backend().messages[0].title, "Quorvel");
  EXPECT_EQ(t.backend().messages[0].kind, platform::MessageKind::Plain);
}

TEST_F(MessageBoxTest, IsDrawnOverTheWindowWhileItShowsAndGoesWithIt) {
  // Presenting first makes before the settled window, so any difference comes from the box alone.
  t.app().PresentIfDirty();
  const platform::Bitmap before = t.backend().lastFrame;
  t.backend().queued = {letter('x')};  // keeps the box up for one more frame
  t.app().ShowMessage("Can't change the display mode");
  const platform::Bitmap during = t.backend().lastFrame;
  t.app().PresentIfDirty();
  const platform::Bitmap after = t.backend().lastFrame;

  const platform::Rect box =
      platform::MessageBox("Quorvel", "Can't change the display mode", platform::MessageKind::Plain)
          .Bounds();
  int changedInside = 0, changedOutside = 0;
  for (int y = 0; y < 600; ++y)
    for (int x = 0; x < 800; ++x) {
      const bool differs = during.Pixel(x, y) != before.Pixel(x, y);
      (box.contains({x, y}) ? changedInside : changedOutside) += differs;
      // Once the box has gone, every pixel must match the frame from before it.
      ASSERT_EQ(after.Pixel(x, y), before.Pixel(x, y)) << x << "," << y;
    }
  // For example, a box 300 by 100 must change more than 27000 of its pixels against the silver
  // background.
  EXPECT_GT(changedInside, box.w * box.h * 9 / 10);
  EXPECT_EQ(changedOutside, 0);
}

TEST_F(MessageBoxTest, TimersAndPostedWorkGoOnBeneathAnOpenBox) {
  // The timer interval is 100, the same amount the clock is advanced below.
  platform::Timer timer(t.app(), 100);
  bool tickedUnderBox = false, postedUnderBox = false;
  timer.OnTimer = [&] { tickedUnderBox = t.app().OpenMessage() != nullptr; };
  timer.SetEnabled(true);
  t.backend().SetNow(t.backend().Now() + 100);  // due, not yet fired
  t.app().Post([&] { postedUnderBox = t.app().OpenMessage() != nullptr; });
  t.backend().queued = {letter('x')};
  t.app().ShowMessage("Wait");
  // Both flags can only be set while a box is open, so the box's own loop runs due timers and
  // posted work.
  EXPECT_TRUE(tickedUnderBox);
  EXPECT_TRUE(postedUnderBox);
}

TEST_F(MessageBoxTest, AnErrorIsReportedInABoxAndOnOneLineOfStandardError) {
  testing::internal::CaptureStderr();
  // Guard catches the exception. Standard error gets the program name, the newline turned into a
  // space and a closing period. The box keeps the newline and also gains the period.
  t.app().Guard([] { throw std::runtime_error("I/O error 5\nwhile reading"); });
  const std::string err = testing::internal::GetCapturedStderr();
  EXPECT_EQ(err, "Quorvel: I/O error 5 while reading.\n");
  ASSERT_EQ(t.backend().messages.size(), 1u);
  EXPECT_EQ(t.backend().messages[0].text, "I/O error 5\nwhile reading.");
  EXPECT_EQ(t.backend().messages[0].kind, platform::MessageKind::Error);
}

TEST_F(MessageBoxTest, ClosingTheWindowUnderABoxEndsTheProgramOnceTheBoxReturns) {
  bool returned = false;
  // The quit is queued for the box's loop. The app must not be destroyed until this handler has
  // returned.
  button.OnClick = [&] {
    t.backend().queued = {{.type = EventType::Quit}};
    t.app().ShowMessage("Bye");
    returned = true;
    EXPECT_FALSE(t.app().Destroyed()) << "destroyed under the running handler";
  };
  // Enter on the focused button runs OnClick.
  t.Key(Key::Enter);
  EXPECT_TRUE(returned);
  EXPECT_TRUE(t.app().Destroyed());
}

TEST_F(MessageBoxTest, AfterAQuitMessagesGoToStandardErrorOnlyAndWaitForNobody) {
  // A signal arrives as a quit while a box shows; what the end still reports waits for no
  // player.
  bool returned = false;
  button.OnClick = [&] {
    t.backend().queued = {{.type = EventType::Quit}};
    t.app().ShowMessage("Shown");
    testing::internal::CaptureStderr();
    t.app().ShowMessage("After the quit");
    // After the quit, the text goes to standard error as given, with only the name prefix added,
    // and no box waits for input.
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "Quorvel: After the quit\n");
    returned = true;
  };
  t.Key(Key::Enter);
  EXPECT_TRUE(returned);
  EXPECT_TRUE(t.app().Destroyed());
  // Only the box shown before the quit is recorded.
  EXPECT_EQ(t.MessageTexts(), std::vector<std::string>{"Shown"});
  EXPECT_EQ(t.app().ExitCode(), 0);
}

TEST_F(MessageBoxTest, WithoutAUsableFontTheMessageGoesToStandardErrorAndTheProgramEnds) {
  // Pinning a missing font file with no fallback makes the box unable to draw. The real files are
  // pinned again before the checks, so later tests find a usable font.
  platform::PinFontFiles("/nonexistent/font.ttf", "");
  testing::internal::CaptureStderr();
  t.app().Guard([] { throw std::runtime_error("Cannot open font"); });
  const std::string err = testing::internal::GetCapturedStderr();
  platform::PinFontFiles(kTestFont, kTestFallbackFont);
  // The error line is followed by a second line saying that no message can be shown.
  EXPECT_TRUE(err.starts_with("Quorvel: Cannot open font.\nQuorvel: no message can be shown ("))
      << err;
  EXPECT_TRUE(t.MessageTexts().empty());
  EXPECT_TRUE(t.app().Terminated());
  EXPECT_EQ(t.app().ExitCode(), 1);
}

}  // namespace
