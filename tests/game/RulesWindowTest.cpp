// The game window under either rule set: the Rules menu, Balanced rules' counters and end,
// and the Classic mends that the window shows.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

#include "rules/GameNumber.h"
#include "rules/SaveFile.h"
#include "rules/Statistics.h"
#include "runtime/TextFile.h"
#include "support/GameFixture.h"
#include "support/Golden.h"

namespace {

class RulesWindow : public GameFixture {
 protected:
  std::string Pyramid() { return dir.path() + "Layout/Pyramid.slo"; }
  std::string Comment() { return game().CommentLine.Caption(); }
};

TEST_F(RulesWindow, TheChoiceIsTickedKeptAndPlayedFromTheNextDeal) {
  StartGame(Pyramid(), 2);
  EXPECT_TRUE(game().Classic1.Checked);
  EXPECT_FALSE(game().Counters.Visible());
  game().Balanced1.Click();
  EXPECT_TRUE(game().Balanced1.Checked);
  EXPECT_FALSE(game().Classic1.Checked);
  EXPECT_EQ(Comment(), "Balanced rules from the next deal");
  EXPECT_NE(runtime::ReadWholeFile(dir.path() + "Settings.txt").find("rules=balanced"),
            std::string::npos);
  EXPECT_EQ(game().State.Rules, RuleSet::Classic) << "the game in play keeps its rules";

  t.Key(platform::Key::F5);
  EXPECT_EQ(game().State.Rules, RuleSet::Balanced);
  EXPECT_EQ(Comment(), "New game starts(Pyramid.slo. Difficulty 2/3.) Balanced rules. Game " +
                           std::to_string(game().GameNumber) + ".");
  ASSERT_TRUE(game().Counters.Visible());
  EXPECT_EQ(game().Counters.DropsLeft().Caption(), "Drops left 60");
  EXPECT_EQ(game().Counters.Lowest().Caption(), "Lowest 132");
  t.app().AdvanceClock(7000);
  EXPECT_EQ(game().Counters.DropsLeft().Caption(), "Drops left 59");

  // The next run starts with the choice kept.
  TestApp next;
  next.app().SetMedia(std::make_unique<platform::HeadlessMediaBackend>());
  Program restarted;
  CreateProgram(next.app(), restarted);
  next.app().Start();
  EXPECT_TRUE(restarted.Fgame->Balanced1.Checked);
  EXPECT_FALSE(restarted.Fgame->Classic1.Checked);
}

TEST_F(RulesWindow, ABalancedGameWithoutProgressSaysSo) {
  game().Balanced1.Click();
  StartGame(Pyramid(), 2);
  game().State.DropsSinceLow = 59;
  t.app().AdvanceClock(7000);
  ASSERT_TRUE(game().Ended());
  EXPECT_EQ(game().Lsentence.Caption(), "No new low for 60 drops: you lost");
  EXPECT_EQ(Comment(), "There is now 133 Pieces on the board. 7 Seconds elapsed.");
  // The statistics keep it apart from Classic games, as a loss without progress.
  const StatsRead onDisk = ReadStatisticsFile(dir.path() + "Statistics.txt");
  ASSERT_EQ(onDisk.rows.size(), 1u);
  EXPECT_EQ(onDisk.rows[0].key, (StatsKey{"Pyramid", 2, "balanced"}));
  EXPECT_EQ(onDisk.rows[0].lostWithoutProgress, 1);
}

TEST_F(RulesWindow, ABalancedSaveKeepsTheGamesNumber) {
  game().Balanced1.Click();
  StartGame(Pyramid(), 2);
  const std::uint32_t number = game().GameNumber;
  ASSERT_NE(number, 0u);
  const std::string path = dir.path() + "Saves/b.sav";
  WriteSavedGame(path, game().Snapshot());
  StartGame(Pyramid(), 2);
  game().RestoreGame(ReadSavedGame(path));
  EXPECT_EQ(game().GameNumber, number);
  EXPECT_EQ(Comment(),
            "The game has been loaded(Pyramid.slo. Difficulty 2/3.) Balanced rules. Game " +
                std::to_string(number) + ".");
}

// A free pair of the next tile's face on two stacks, two full stacks, and one stack that
// the next tile tops with that face: then no tile can fall until the pair is taken.
TEST_F(RulesWindow, TheDropBarStandsStillWhileNoTileCanFallAndSaysWhy) {
  StartGame(Pyramid(), 2);
  std::vector<std::tuple<int, int, int, int>> tiles{
      {5, 8, 1, 7}, {5, 8, 2, 4}, {10, 8, 1, 7}, {10, 8, 2, 4}, {3, 5, 1, 9}};
  for (int l = 1; l <= kLayers; ++l) {
    tiles.emplace_back(1, 2, l, l + 10);
    tiles.emplace_back(16, 2, l, l + 15);
  }
  SetBoard(tiles);
  game().State.TileQueue.fill(4);
  // A drop tries 1000 random cells, so one free stack of 192 cells is missed one time in 200:
  // a fixed game's generator makes the first drop land.
  game().GameRandom = GeneratorOfGame(1);
  t.app().AdvanceClock(7000);
  ASSERT_EQ(game().State.Board(3, 5, 2), 4);
  EXPECT_EQ(Comment(),
            "There is now 16 Pieces on the board. 7 Seconds elapsed. No stack can take the next "
            "tile: it falls once a pair is taken.");
  t.app().AdvanceClock(3500);
  EXPECT_EQ(game().PieceBar.Fill(), 0);
  EXPECT_FALSE(game().Ended());
  ClickCell(5, 8);
  ClickCell(10, 8);
  t.app().AdvanceClock(2000);
  EXPECT_GT(game().PieceBar.Fill(), 0.3) << "a tile can fall again";
}

// A Restart whose layout has gone leaves no game: F6 cannot start its clock.
TEST_F(RulesWindow, ABoardNeverDealtIsNeverLost) {
  std::vector<std::string> rows(12, std::string(16, '0'));
  rows[0] = "2200000000000000";
  const std::string gone = WriteLayout("Gone.slo", 4, rows);
  StartGame(gone, 2);
  std::filesystem::remove(gone);
  t.Key(platform::Key::F5);
  t.backend().messages.clear();
  t.Key(platform::Key::F6);
  EXPECT_EQ(Comment(), "There is no game to continue: start a new one");
  EXPECT_FALSE(game().PieceTimer.Enabled());
  t.app().AdvanceClock(30000);
  EXPECT_FALSE(game().Ended());
  EXPECT_FALSE(game().MessageWaiting());
}

// The counters in the game's look: the next tile's picture, the drops left and the lowest
// count, left of the tile counter, at the plane's scale and at twice it.
TEST_F(RulesWindow, BalancedCountersFrame) {
  game().Balanced1.Click();
  game().Generator.Seed(2024);
  StartGame(Pyramid(), 2);
  t.app().AdvanceClock(7000);
  EXPECT_EQ(CompareWithGolden(t.app().Frame(), "game-balanced"), "");
}

}  // namespace
