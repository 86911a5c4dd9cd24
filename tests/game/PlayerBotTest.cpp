/*
 * Tests the player bot as it drives a game window: finding a free pair of one kind, taking a pair
 * by clicking, and playing whole games while tiles drop. Each test starts a game from the fixture
 * and sets the board from tuples of column, row, layer and kind. It then checks the state the bot
 * leaves behind.
 */
#include "support/PlayerBot.h"

#include <gtest/gtest.h>

#include "support/GameFixture.h"

namespace {

class PlayerBotTest : public GameFixture {
 protected:
  PlayerBot bot{t, game()};
};

TEST_F(PlayerBotTest, FindsOnlyFreePairsOfOneKind) {
  StartGame(dir.path() + "Layout/Pyramid.slo", 1);
  // Kind 3 at both ends of a row is free; kind 4 in the middle of a full row is not.
  SetBoard({{1, 1, 1, 3}, {2, 1, 1, 4}, {3, 1, 1, 4}, {4, 1, 1, 3}, {9, 9, 1, 5}});
  // The pair holds two cells, each with a column and a row.
  const auto pair = bot.FindFreePair();
  ASSERT_TRUE(pair);
  EXPECT_EQ(game().State.Board(pair->first.c, pair->first.r, 1), 3);
  EXPECT_EQ(game().State.Board(pair->second.c, pair->second.r, 1), 3);
  SetBoard({{1, 1, 1, 3}, {2, 1, 1, 4}, {3, 1, 1, 3}, {4, 1, 1, 4}});
  EXPECT_FALSE(bot.FindFreePair()) << "the second 3 and the first 4 are hemmed in";
}

TEST_F(PlayerBotTest, PairsThroughTheWindowsClicks) {
  StartGame(dir.path() + "Layout/Pyramid.slo", 1);
  SetBoard({{1, 1, 1, 3}, {2, 1, 1, 4}, {3, 1, 1, 4}, {4, 1, 1, 3}, {9, 9, 1, 5}});
  ASSERT_TRUE(bot.PlayPair());
  // Five tiles less the pair of 3s leaves three, counted both by the state and on the board.
  EXPECT_EQ(game().State.PieceCount, 3);
  EXPECT_EQ(game().State.Board.CountTiles(), 3);
  EXPECT_GT(game().State.Score, 0);
}

TEST_F(PlayerBotTest, PlaysASmallLayoutAtNoviceToItsEndWhileTilesDrop) {
  // Four rows of six: the inner tiles of a row are hemmed in until their neighbours go.
  std::vector<std::string> rows(kRows, std::string(kColumns, '0'));
  // Four rows of six tiles make the 24 that the layout file is given.
  for (const int r : {0, 2, 4, 6}) rows[r] = "1111110000000000";
  const std::string layout = WriteLayout("Rows.slo", 24, rows);
  int wins = 0;
  for (const std::uint32_t seed : {1u, 2u, 3u, 4u, 5u}) {
    game().Generator.Seed(seed);
    StartGame(layout, 1);
    const bool won = bot.PlayGame(2500);
    ASSERT_TRUE(game().Ended()) << seed << ": " << game().CommentLine.Caption();
    wins += won ? 1 : 0;
    // A win leaves at most one piece, and a loss leaves more.
    EXPECT_EQ(won, game().State.PieceCount <= 1) << seed;
    EXPECT_GE(game().State.Seconds, 10) << seed << ": the piece timer ticked";
    // The Ok button is clicked inside its origin so that the game's end message closes.
    const platform::Point ok = game().CMDok.WindowOrigin();
    t.Click(ok.x + 5, ok.y + 5);
    EXPECT_FALSE(game().Showing()) << seed << ": the message's Ok closes the game";
  }
  EXPECT_GT(wins, 0);
}

}  // namespace
