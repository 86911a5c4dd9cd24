/*
 * With Sonata.mid removed from a copy of the data, creating the game window reports one message,
 * yet the game deals, shows and loads its pictures, and further use reports nothing more.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "game/GameWindow.h"
#include "services/DataModule.h"
#include "shell/Program.h"
#include "support/TestApp.h"

namespace {

TEST(GameMedia, MissingMusicIsReportedOnceAndTheGamePlays) {
  TempDir dir;
  std::filesystem::copy(QUORVEL_SOURCE_DIR "/data", dir.path(),
                        std::filesystem::copy_options::recursive);
  std::filesystem::remove(dir.path() + "Musics/Sonata.mid");
  TestApp t;
  Program program;
  program.DataEvents = &t.app().Create<TDataEvents>();
  TFgame& game = t.app().Create<TFgame>(*program.DataEvents);
  // The message comes at creation, before any deal.
  ASSERT_EQ(t.backend().messages.size(), 1u);
  EXPECT_EQ(t.backend().messages[0].text,
            "Cannot find the specified file. Make sure the path and filename are correct.");
  game.State.LayoutFile = dir.path() + "Layout/Pyramid.slo";
  game.State.Difficulty = 1;
  game.NewLayout();
  game.Show();
  EXPECT_EQ(game.Unit.BackPicture.width(), 800) << "the pictures are there all the same";
  EXPECT_EQ(game.Unit.TileSheet.width(), 241);
  // A click and a hide use the window further; the count must stay at one.
  t.Click(100, 100);
  game.Hide();
  EXPECT_EQ(t.backend().messages.size(), 1u) << "nothing more is reported";
}

}  // namespace
