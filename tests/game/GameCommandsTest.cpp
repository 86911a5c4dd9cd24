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
    window->Hide();
  }
}

TEST_F(GameCommands, F11ShowsTheMainMenuAndHidesTheGame) {
  StartGame(dir.path() + "Layout/Garden.slo", 1);
  t.Key(Key::F11);
  EXPECT_EQ(t.app().TopForm(), program.Fmainmenu);
  EXPECT_FALSE(game().Showing());
  EXPECT_FALSE(media->IsPlaying(Music("Sonata.mid")));
}

TEST_F(GameCommands, F12EndsTheProgramWritingTheTable) {
  StartGame(dir.path() + "Layout/Garden.slo", 1);
  std::filesystem::remove(dir.path() + "EditorGraphics.dat");
  t.Key(Key::F12);
  EXPECT_TRUE(t.app().Destroyed());
  EXPECT_TRUE(std::filesystem::exists(dir.path() + "EditorGraphics.dat"));
}

}  // namespace
