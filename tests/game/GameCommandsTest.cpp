/*
 * Tests the game window's keyboard commands: function keys that open windows over the paused game,
 * menus reached with Alt and a letter, F11 back to the main menu and F12 ending the program. Each
 * case deals Garden at difficulty 1 afresh and looks at which form is on top.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "records/LoadDialog.h"
#include "records/SaveDialog.h"
#include "screens/InstructionsWindow.h"
#include "screens/NewGameDialog.h"
#include "support/GameFixture.h"

namespace {

using platform::Key;

class GameCommands : public GameFixture {};

// Each command pauses the game first and shows its window over the game window.
TEST_F(GameCommands, FunctionKeysOpenTheirWindowsOverThePausedGame) {
  const struct {
    Key key;
    // The window is read through Program, so the check compares against the windows the program
    // holds.
    platform::Form* (*window)(Program&);
  } cases[] = {
      {Key::F1, [](Program& p) -> platform::Form* { return p.Finstructions; }},
      {Key::F2, [](Program& p) -> platform::Form* { return p.Fnewgame; }},
      {Key::F3, [](Program& p) -> platform::Form* { return p.Floadgame; }},
      {Key::F4, [](Program& p) -> platform::Form* { return p.Fsavegame; }},
  };
  for (const auto& c : cases) {
    StartGame(dir.path() + "Layout/Garden.slo", 1);
    t.Key(c.key);
    platform::Form* window = c.window(program);
    EXPECT_EQ(t.app().TopForm(), window);
    EXPECT_TRUE(game().Showing());
    EXPECT_TRUE(game().State.Paused);
    // Hidden so the next case starts with no window over the game.
    window->Hide();
  }
}

// Alt with a marked letter opens its menu; in an open menu letters, arrows and Enter choose.
TEST_F(GameCommands, MenusAnswerAltLettersArrowsAndEnter) {
  // Each event is turned into a key press and dispatched directly, keeping the Alt flag and
  // character written in the case.
  auto press = [&](std::vector<platform::Event> keys) {
    for (auto& key : keys) {
      key.type = platform::EventType::KeyDown;
      t.app().Dispatch(key);
    }
  };
  const platform::Event altG{.key = Key::Character, .character = 'g', .alt = true};
  const struct {
    const char* what;
    std::vector<platform::Event> keys;
    platform::Form* (*window)(Program&);
    const char* comment = nullptr;  // when the command says something
  } cases[] = {
      {"Alt+G, L",
       {altG, {.key = Key::Character, .character = 'l'}},
       [](Program& p) -> platform::Form* { return p.Floadgame; }},
      {"Alt+G, Down, Down, Enter",
       {altG, {.key = Key::Down}, {.key = Key::Down}, {.key = Key::Enter}},
       [](Program& p) -> platform::Form* { return p.Fsavegame; }},
      {"Alt+G, T, H: a submenu",
       {altG, {.key = Key::Character, .character = 't'}, {.key = Key::Character, .character = 'h'}},
       [](Program& p) -> platform::Form* { return p.Fgame; },
       "New theme: Hieroglyphs"},
      {"Alt+G, Escape",
       {altG, {.key = Key::Escape}},
       [](Program& p) -> platform::Form* { return p.Fgame; }},
      {"G alone",
       {{.key = Key::Character, .character = 'g'}},
       [](Program& p) -> platform::Form* { return p.Fgame; }},
  };
  // A sequence that opens no window, as Escape or G without Alt, leaves the game on top with its
  // menu closed.
  for (const auto& c : cases) {
    StartGame(dir.path() + "Layout/Garden.slo", 1);
    press(c.keys);
    EXPECT_EQ(t.app().TopForm(), c.window(program)) << c.what;
    EXPECT_FALSE(game().MainMenu.IsOpen()) << c.what;
    if (c.comment != nullptr) {
      EXPECT_EQ(game().CommentLine.Caption(), c.comment) << c.what;
    }
    // Only a window other than the game is hidden, so the game stays for the next case.
    if (t.app().TopForm() != &game()) t.app().TopForm()->Hide();
  }
  // Alt+P is checked apart, its result being a pause rather than a window.
  StartGame(dir.path() + "Layout/Garden.slo", 1);
  press({{.key = Key::Character, .character = 'p', .alt = true}});
  EXPECT_TRUE(game().State.Paused) << "Alt+P pauses";
}

TEST_F(GameCommands, F11ShowsTheMainMenuAndHidesTheGame) {
  StartGame(dir.path() + "Layout/Garden.slo", 1);
  t.Key(Key::F11);
  EXPECT_EQ(t.app().TopForm(), program.Fmainmenu);
  EXPECT_FALSE(game().Showing());
  // Leaving the game also stops its music.
  EXPECT_FALSE(media->IsPlaying(Music("Sonata.mid")));
}

TEST_F(GameCommands, F12EndsTheProgramWritingTheTable) {
  StartGame(dir.path() + "Layout/Garden.slo", 1);
  // Removed first, so its existence afterwards shows that F12 wrote it.
  std::filesystem::remove(dir.path() + "EditorGraphics.dat");
  t.Key(Key::F12);
  EXPECT_TRUE(t.app().Destroyed());
  EXPECT_TRUE(std::filesystem::exists(dir.path() + "EditorGraphics.dat"));
}

}  // namespace
