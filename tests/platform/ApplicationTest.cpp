#include <gtest/gtest.h>

#include <stdexcept>

#include "platform/BasicControls.h"
#include "platform/Edit.h"
#include "platform/Menu.h"
#include "support/TestApp.h"

namespace {

using platform::Application;

// A form that logs its handlers.
class LoggingForm : public platform::Form {
 public:
  LoggingForm(Application& app, std::string name, std::vector<std::string>& log)
      : Form(app), name_(std::move(name)), log_(log) {}

  platform::Image button{this, {10, 10, 50, 20}};

 protected:
  void FormCreate() override { log_.push_back(name_ + ".create"); }
  void FormDestroy() override { log_.push_back(name_ + ".destroy"); }
  void FormShow() override { log_.push_back(name_ + ".show"); }
  void FormHide() override { log_.push_back(name_ + ".hide"); }
  void FormActivate() override { log_.push_back(name_ + ".activate"); }

 private:
  std::string name_;
  std::vector<std::string>& log_;
};

class FailingForm : public platform::Form {
 public:
  using Form::Form;
  bool created = false;

 protected:
  void FormCreate() override { throw std::runtime_error("Creation failed"); }
};

TEST(Application, CreatesInOrderAndDestroysInReverseOnHalt) {
  std::vector<std::string> log;  // outlives the app, whose destruction still logs
  TestApp t;
  auto& main = t.app().Create<LoggingForm>("main", log);
  t.app().Create<LoggingForm>("second", log);
  t.app().Start();
  EXPECT_EQ(t.app().MainForm(), &main);
  main.button.OnClick = [&] { t.app().Halt(); };
  t.Click(20, 20);
  EXPECT_TRUE(t.app().Destroyed());
  EXPECT_EQ(log, (std::vector<std::string>{"main.create", "second.create", "main.show",
                                           "main.activate", "second.destroy", "main.destroy"}));
}

TEST(Application, ShowingAndHidingStacksTheForms) {
  std::vector<std::string> log;  // outlives the app, whose destruction still logs
  TestApp t;
  auto& main = t.app().Create<LoggingForm>("main", log);
  auto& dialog = t.app().Create<LoggingForm>("dialog", log);
  t.app().Start();
  log.clear();
  dialog.Show();
  EXPECT_EQ(t.app().TopForm(), &dialog);
  dialog.Show();  // already shown: no second show handler
  dialog.Hide();
  EXPECT_EQ(t.app().TopForm(), &main);
  main.Hide();
  EXPECT_EQ(t.app().TopForm(), nullptr);
  EXPECT_EQ(log, (std::vector<std::string>{"dialog.show", "dialog.activate", "dialog.hide",
                                           "main.activate", "main.hide"}));
}

TEST(Application, ReportsAnErrorThatLeavesAHandlerAndGoesOn) {
  std::vector<std::string> log;  // outlives the app, whose destruction still logs
  TestApp t;
  auto& failing = t.app().Create<FailingForm>();
  auto& form = t.app().Create<LoggingForm>("form", log);
  // The form whose creation failed exists all the same, and start-up went on.
  EXPECT_EQ(t.app().MainForm(), &failing);
  EXPECT_EQ(log, std::vector<std::string>{"form.create"});
  form.Show();
  int clicks = 0;
  form.button.OnClick = [&] {
    ++clicks;
    throw std::runtime_error("File not found");
  };
  t.Click(20, 20);
  t.Click(20, 20);
  EXPECT_EQ(clicks, 2);
  ASSERT_EQ(t.backend().messages.size(), 3u);
  EXPECT_EQ(t.backend().messages[0].text, "Creation failed.");
  const auto& report = t.backend().messages[1];
  EXPECT_EQ(report.title, "Quorvel");
  EXPECT_EQ(report.text, "File not found.");
  EXPECT_EQ(report.kind, platform::MessageKind::Error);
}

TEST(Application, ErrorMessageEndingInAFullStopGetsNoSecond) {
  TestApp t;
  t.app().ShowException(std::runtime_error("Done."));
  EXPECT_EQ(t.backend().messages.at(0).text, "Done.");
}

TEST(Application, ClickNeedsPressAndReleaseOnTheSameControl) {
  std::vector<std::string> log;  // outlives the app, whose destruction still logs
  TestApp t;
  auto& form = t.app().Create<LoggingForm>("form", log);
  t.app().Start();
  int clicks = 0;
  form.button.OnClick = [&] { ++clicks; };
  t.MouseDown(20, 20);
  t.app().Dispatch({.type = platform::EventType::MouseUp, .pos = {200, 200}});
  EXPECT_EQ(clicks, 0);
  t.Click(59, 29);
  EXPECT_EQ(clicks, 1);
  form.button.Hide();
  t.Click(20, 20);
  EXPECT_EQ(clicks, 1);
}

TEST(Application, PostedWorkRunsInTheLoop) {
  TestApp t;
  int runs = 0;
  t.app().Post([&] { ++runs; });
  EXPECT_EQ(runs, 0);
  t.app().ProcessPosted();
  EXPECT_EQ(runs, 1);
}

// Deferred work waits for the first frame and no longer: it sees that frame presented,
// and once started nothing more is deferred.
TEST(Application, WorkDeferredPastTheFirstFrameRunsRightAfterIt) {
  std::vector<std::string> log;
  TestApp t;
  t.app().Create<LoggingForm>("main", log);
  std::vector<int> presentsSeen;
  t.app().AfterFirstFrame([&] { presentsSeen.push_back(t.backend().presents); });
  EXPECT_TRUE(presentsSeen.empty());
  t.app().Start();
  EXPECT_EQ(presentsSeen, std::vector<int>{1});
  t.app().AfterFirstFrame([&] { presentsSeen.push_back(t.backend().presents); });
  EXPECT_EQ(presentsSeen, (std::vector<int>{1, 1}));
}

TEST(Application, APictureForTheShowingFormLivesOnlyWhileItShows) {
  std::vector<std::string> log;
  TestApp t;
  t.app().Create<LoggingForm>("main", log);
  auto& dialog = t.app().Create<LoggingForm>("dialog", log);
  platform::Bitmap& background = dialog.button.Picture;
  int decodes = 0;
  dialog.DecodeWhileShown(background, [&](platform::Bitmap& picture) {
    ++decodes;
    picture.SetSize(50, 20, platform::colors::White);
  });
  t.app().Start();
  EXPECT_TRUE(background.empty());  // a hidden form decodes nothing

  dialog.Show();
  EXPECT_EQ(t.app().Frame().Pixel(20, 15), platform::colors::White);
  dialog.Hide();
  EXPECT_TRUE(background.empty());
  dialog.Show();
  EXPECT_EQ(decodes, 2);

  platform::Bitmap later;  // registered while the form shows: decoded at once
  dialog.DecodeWhileShown(later, [](platform::Bitmap& picture) { picture.SetSize(2, 2); });
  EXPECT_EQ(later.width(), 2);
}

// A desktop window resized to another scale: the next frame is composed whole at it, with the
// showing form's pictures made again for it rather than scaled from the old ones.
TEST(Application, ANewDrawingScaleRecomposesTheFrameWithPicturesMadeForIt) {
  std::vector<std::string> log;
  TestApp t;
  auto& dialog = t.app().Create<LoggingForm>("dialog", log);
  std::vector<platform::Scale> decodedAt;
  dialog.DecodeWhileShown(dialog.button.Picture, [&](platform::Bitmap& picture) {
    decodedAt.push_back(platform::DrawingScale());
    picture.SetSize(50, 20, platform::colors::White);
  });
  t.app().Start();
  dialog.Show();
  t.app().PresentIfDirty();
  const platform::Scale fraction = platform::Scale::Of(9, 5);
  platform::SetDrawingScale(fraction);
  dialog.Invalidate();
  t.app().PresentIfDirty();
  platform::SetDrawingScale(1);
  EXPECT_EQ(decodedAt, (std::vector<platform::Scale>{1, fraction}));
  EXPECT_EQ(t.backend().lastFrame.scale(), fraction);
  EXPECT_EQ(t.backend().lastFrame.pixelWidth(), 1440);
  EXPECT_EQ(dialog.button.Picture.scale(), fraction);
}

// A form with a menu bar and a text box that has the focus.
class MenuAndBox : public platform::Form {
 public:
  explicit MenuAndBox(Application& app) : Form(app) {
    file.Add("&Open");
    SetMenu(&menu);
    SetFocus(&box);
  }
  platform::MenuBar menu{*this};
  platform::MenuItem& file = menu.Add("&File");
  platform::Edit box{this, {10, 40, 200, 24}};
};

// Typed text goes to the focused text box whatever modifier is held, so letters typed with
// AltGr (the right Alt to SDL) arrive; only the letter of an Alt accelerator that opened a
// menu is not typing.
TEST(Application, TextWithAltReachesTheTextBoxUnlessItOpenedAMenu) {
  using platform::EventType;
  using platform::Key;
  const struct {
    const char* what;
    char key;  // the key's letter, held with Alt
    const char* text;
    std::string typed;
    bool menuOpen;
  } cases[] = {
      {"AltGr+L on a Polish layout", 'l', "ł", "ł", false},
      {"AltGr+Q on a German layout", 'q', "@", "@", false},
      {"AltGr+E on a German layout", 'e', "€", "€", false},
      {"Alt+F, the File menu's accelerator", 'f', "f", "", true},
  };
  for (const auto& c : cases) {
    TestApp t;
    auto& form = t.app().Create<MenuAndBox>();
    t.app().Start();
    t.app().Dispatch(
        {.type = EventType::KeyDown, .key = Key::Character, .character = c.key, .alt = true});
    t.Type(c.text);
    EXPECT_EQ(form.box.Text(), c.typed) << c.what;
    EXPECT_EQ(form.menu.IsOpen(), c.menuOpen) << c.what;
  }
}

}  // namespace
