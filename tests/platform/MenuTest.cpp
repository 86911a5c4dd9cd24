#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "platform/Edit.h"
#include "platform/Menu.h"
#include "support/TestApp.h"

namespace {

using platform::Event;
using platform::Key;

// A form with "&File" (Open F2, Close disabled, a separator, the submenu Theme with Red and
// Blue) and "&Pause", a top-level command; every click logged by the item's text.
class MenuForm : public platform::Form {
 public:
  MenuForm(platform::Application& app, std::vector<std::string>& log) : Form(app), log_(log) {
    logClicks(file);
    logClicks(open);
    logClicks(close);
    logClicks(theme);
    logClicks(red);
    logClicks(blue);
    logClicks(pause);
    close.Enabled = false;
  }

  platform::MenuBar menu{*this};
  platform::MenuItem& file = menu.Add("&File");
  platform::MenuItem& open = file.Add("&Open", Key::F2);
  platform::MenuItem& close = file.Add("&Close");
  platform::MenuItem& separator = file.Add("-");
  platform::MenuItem& theme = file.Add("&Theme");
  platform::MenuItem& red = theme.Add("&Red");
  platform::MenuItem& blue = theme.Add("&Blue", 'b');
  platform::MenuItem& pause = menu.Add("&Pause", Key::F6);

 private:
  void logClicks(platform::MenuItem& item) {
    item.OnClick = [this, &item] { log_.push_back(item.Text()); };
  }
  std::vector<std::string>& log_;
};

// Window pixels: the bar's items, and the rows of File's drop-down (below the bar, three
// pixels in; rows of 20, the separator 8) and of its submenu (beside the Theme row).
constexpr platform::Point kFileOnBar{10, 8};
constexpr platform::Point kCloseRow{30, 52};
constexpr platform::Point kThemeRow{30, 80};
// The drop-down is at least 120 wide, and no wider here than its submenu's left edge at 200.
constexpr platform::Point kRedRow{200, 80};
constexpr platform::Point kOffMenu{400, 400};

class Menu : public ::testing::Test {
 protected:
  Menu() : form(t.app().Create<MenuForm>(log)) { t.app().Start(); }

  void Press(const std::vector<Event>& keys) {
    for (Event key : keys) {
      key.type = platform::EventType::KeyDown;
      t.app().Dispatch(key);
    }
  }
  void MouseUp(platform::Point at) {
    t.app().Dispatch({.type = platform::EventType::MouseUp, .pos = at});
  }
  std::vector<std::string> log;  // outlives the app, whose forms log until destroyed
  TestApp t;
  MenuForm& form;
};

const Event altF{.key = Key::Character, .character = 'f', .alt = true};
bool sameFrame(const platform::Bitmap& a, const platform::Bitmap& b) {
  return a.width() == b.width() && a.height() == b.height() &&
         std::equal(a.Row(0), a.Row(0) + a.width() * a.height(), b.Row(0));
}

Event menuLetter(char c) {
  return {.key = Key::Character, .character = c};
}

TEST_F(Menu, KeysMoveInTheOpenMenuAndRunTheChosenCommand) {
  struct Case {
    const char* what;
    std::vector<Event> keys;
    std::vector<std::string> clicks;
    bool staysOpen;
  };
  const std::vector<Case> cases = {
      {"Alt+F, Enter: the first command", {altF, {.key = Key::Enter}}, {"File", "Open"}, false},
      {"Down skips the disabled item and the separator",
       {altF, {.key = Key::Down}, {.key = Key::Right}, {.key = Key::Enter}},
       {"File", "Red"},
       false},
      {"Up from the first wraps to the last",
       {altF, {.key = Key::Up}, {.key = Key::Enter}, {.key = Key::Down}, {.key = Key::Enter}},
       {"File", "Blue"},
       false},
      {"Escape leaves the submenu first",
       {altF, {.key = Key::Character, .character = 't'}, {.key = Key::Escape}},
       {"File"},
       true},
      {"Left leaves the submenu; Enter opens it again on its first item",
       {altF, menuLetter('t'), {.key = Key::Left}, {.key = Key::Enter}, {.key = Key::Enter}},
       {"File", "Red"},
       false},
      {"a marked letter in the submenu",
       {altF, menuLetter('t'), menuLetter('b')},
       {"File", "Blue"},
       false},
      {"the disabled item's letter runs nothing", {altF, menuLetter('c')}, {"File"}, true},
      {"Right with no other drop-down stays", {altF, {.key = Key::Right}}, {"File"}, true},
      {"a key the menu has no use for closes it", {altF, {.key = Key::Home}}, {"File"}, false},
      {"Alt with the letter of a top-level command runs it",
       {{.key = Key::Character, .character = 'p', .alt = true}},
       {"Pause"},
       false},
      {"a shortcut clicks the parents first", {{.key = Key::F2}}, {"File", "Open"}, false},
      {"a letter shortcut inside a submenu", {menuLetter('b')}, {"File", "Theme", "Blue"}, false},
  };
  for (const Case& c : cases) {
    log.clear();
    form.menu.Close();
    Press(c.keys);
    EXPECT_EQ(log, c.clicks) << c.what;
    EXPECT_EQ(form.menu.IsOpen(), c.staysOpen) << c.what;
  }
}

TEST_F(Menu, TheMouseOpensChoosesAndCloses) {
  t.Click(kFileOnBar.x, kFileOnBar.y);
  EXPECT_TRUE(form.menu.IsOpen());
  t.MouseMove(kThemeRow.x, kThemeRow.y);  // shows the submenu
  t.MouseMove(kRedRow.x, kRedRow.y);
  MouseUp(kRedRow);
  EXPECT_EQ(log, (std::vector<std::string>{"File", "Red"}));
  EXPECT_FALSE(form.menu.IsOpen());

  log.clear();
  t.Click(kFileOnBar.x, kFileOnBar.y);
  t.Click(kCloseRow.x, kCloseRow.y);  // disabled: the menu stays
  EXPECT_TRUE(form.menu.IsOpen());
  t.Click(kOffMenu.x, kOffMenu.y);
  EXPECT_FALSE(form.menu.IsOpen());
  EXPECT_EQ(log, (std::vector<std::string>{"File"}));
}

// The keys act on the highlighted command; a disabled item under the mouse is not one, and
// the open top-level item under the mouse opens on its first command as Alt+letter would.
TEST_F(Menu, EnterRunsOnlyWhatTheMenuHighlights) {
  t.Click(kFileOnBar.x, kFileOnBar.y);
  t.MouseMove(kCloseRow.x, kCloseRow.y);
  t.Key(Key::Enter);
  EXPECT_EQ(log, (std::vector<std::string>{"File"}));
  EXPECT_TRUE(form.menu.IsOpen());

  form.menu.Close();
  Press({altF});
  const platform::Bitmap byKeys = t.app().Frame();
  form.menu.Close();
  t.Click(kFileOnBar.x, kFileOnBar.y);
  t.MouseMove(kFileOnBar.x + 1, kFileOnBar.y);
  t.Key(Key::Enter);
  EXPECT_TRUE(sameFrame(t.app().Frame(), byKeys))
      << "the drop-down shows once, its first command lit";
  t.Key(Key::Enter);
  EXPECT_EQ(log.back(), "Open");
}

}  // namespace

namespace {

// A command chosen by its letter that puts the focus on a text box: the letter is not typed
// into it, the next key is.
class PromptForm : public platform::Form {
 public:
  explicit PromptForm(platform::Application& app) : Form(app) {
    ask.OnClick = [this] { SetFocus(&box); };
  }
  platform::MenuBar menu{*this};
  platform::MenuItem& file = menu.Add("&File");
  platform::MenuItem& ask = file.Add("&Ask...");
  platform::Edit box{this, {10, 100, 100, 24}};
};

TEST(MenuText, TheLetterThatChoseACommandIsNotTyped) {
  TestApp t;
  PromptForm& form = t.app().Create<PromptForm>();
  t.app().Start();
  t.app().Dispatch(
      {.type = platform::EventType::KeyDown, .key = Key::Character, .character = 'f', .alt = true});
  t.Letter('a');
  t.Type("a");
  ASSERT_EQ(form.Focused(), &form.box);
  t.Letter('4');
  t.Type("4");
  t.Type("2");  // text with no key of its own, as an input method sends it
  EXPECT_EQ(form.box.Text(), "42");
}

}  // namespace
