#include <gtest/gtest.h>

#include <algorithm>

#include "records/HighScoreWindow.h"
#include "screens/MainMenuWindow.h"
#include "support/GameFixture.h"

namespace {

class Play : public GameFixture {
 protected:
  void SetUp() override {
    std::vector<std::string> rows(12, std::string(16, '0'));
    rows[0] = "1100000000000000";
    StartGame(WriteLayout("Two.slo", 2, rows), 2);
    // A fixed board: row 2 holds stacks of heights 1, 2, 1 in columns 1..3 (the middle one's top
    // layer 2 is free, layer 1 would be blocked); column 16 and a lone tile in column 8.
    SetBoard({{1, 2, 1, 5},
              {2, 2, 1, 6},
              {2, 2, 2, 5},
              {3, 2, 1, 7},  //
              {7, 4, 1, 9},
              {8, 4, 1, 5},
              {9, 4, 1, 9},  // 8,4 blocked
              {16, 6, 1, 6},
              {8, 8, 1, 7},
              {12, 8, 1, 7}});
  }
  int clicksHeard() {
    return static_cast<int>(
        std::ranges::count(media->log, "play " + dir.path() + "Musics/Click.wav"));
  }
};

TEST_F(Play, ClicksSelectFreeTilesAndPairTheSameKind) {
  struct Step {
    const char* name;
    int x, y;  // surface pixels
    bool selected;
    int selCol, selRow, selLayer;
    int pieces;
  };
  const Step steps[] = {
      {"outside the grid", 10, 10, false, 0, 0, 0, 10},
      {"empty stack", 40 * 5 + 60, 40 * 5 + 20, false, 0, 0, 0, 10},
      {"column 1", 40 * 1 + 60, 40 * 2 + 20, true, 1, 2, 1, 10},
      {"the same tile again", 40 * 1 + 60, 40 * 2 + 20, false, 1, 2, 1, 10},
      {"blocked tile", 40 * 8 + 60, 40 * 4 + 20, false, 1, 2, 1, 10},
      {"higher tile between two", 40 * 2 + 60, 40 * 2 + 20, true, 2, 2, 2, 10},
      {"other kind ends the selection", 40 * 16 + 60, 40 * 6 + 20, false, 2, 2, 2, 10},
      {"column 16", 40 * 16 + 60, 40 * 6 + 20, true, 16, 6, 1, 10},
      {"below the last row", 40 * 3 + 60, 530, false, 16, 6, 1, 10},
      {"first of a pair", 40 * 8 + 60, 40 * 8 + 20, true, 8, 8, 1, 10},
      {"its partner", 40 * 12 + 60, 40 * 8 + 20, false, 8, 8, 1, 8},
  };
  int heard = clicksHeard();
  for (const auto& step : steps) {
    game().SurfaceMouseDown(platform::MouseButton::Left, {step.x, step.y});
    EXPECT_EQ(clicksHeard(), ++heard) << step.name << ": every accepted click sounds";
    media->FinishPlaying(dir.path() + "Musics/Click.wav");
    t.app().ProcessPosted();
    EXPECT_EQ(game().State.PieceSelected, step.selected) << step.name;
    EXPECT_EQ(game().State.SelCol, step.selCol) << step.name;
    EXPECT_EQ(game().State.SelRow, step.selRow) << step.name;
    EXPECT_EQ(game().State.SelLayer, step.selLayer) << step.name;
    EXPECT_EQ(game().State.PieceCount, step.pieces) << step.name;
    EXPECT_EQ(game().State.Board.CountTiles(), game().State.PieceCount) << step.name;
  }
  EXPECT_EQ(game().State.Board(8, 8, 1), 0);
  EXPECT_EQ(game().State.Board(12, 8, 1), 0);
  // 10 x 2 + 8 tiles left - 0 seconds.
  EXPECT_EQ(game().State.Score, 28);
  EXPECT_EQ(game().Lscores.Caption(), "Scores: 28");
  EXPECT_EQ(game().CommentLine.Caption(), "8 pieces on the board. 28 points.");
}

// A stack of five at column 5, row 4 beside a tile at column 6 and under a stack of two: the
// top of its face lies over the grid's row 3, its right edge over column 6.
TEST_F(Play, AClickTakesTheTileDrawnUnderThePointer) {
  SetBoard({{5, 4, 1, 1},
            {5, 4, 2, 2},
            {5, 4, 3, 3},
            {5, 4, 4, 4},
            {5, 4, 5, 8},
            {6, 4, 1, 8},
            {5, 3, 1, 2},
            {5, 3, 2, 6}});
  const struct {
    const char* where;
    platform::Point at;  // window pixels, below the menu bar
    TilePlace tile;
  } clicks[] = {
      {"top of the high face", {270, 153}, {5, 4, 5}},
      {"right edge of the high face", {288, 175}, {5, 4, 5}},
      {"the tile beside it", {300, 200}, {6, 4, 1}},
      {"just above the high face", {270, 150}, {5, 3, 2}},
  };
  for (const auto& click : clicks) {
    t.Click(click.at.x, click.at.y + platform::MenuBar::kHeight);
    EXPECT_TRUE(game().State.PieceSelected) << click.where;
    EXPECT_EQ(SelectedTile(game().State), click.tile) << click.where;
    t.Click(click.at.x, click.at.y + platform::MenuBar::kHeight);  // let it go
    EXPECT_FALSE(game().State.PieceSelected) << click.where;
  }
}

TEST_F(Play, EndingASelectionPutsBackTheExactPixels) {
  // As presented, part by part.
  t.app().PresentIfDirty();
  const platform::Bitmap before = t.backend().lastFrame;
  const platform::Point marker = MarkerCorner({1, 2, 1});
  const int y0 = marker.y + platform::MenuBar::kHeight;
  ClickCell(1, 2);
  EXPECT_NE(t.backend().lastFrame.Pixel(marker.x, y0), before.Pixel(marker.x, y0));
  ClickCell(1, 2);
  const auto& after = t.backend().lastFrame;
  for (int y = 0; y < after.height(); ++y)
    for (int x = 0; x < after.width(); ++x)
      ASSERT_EQ(after.Pixel(x, y), before.Pixel(x, y)) << x << "," << y;
}

TEST_F(Play, TheLastPairWinsTheGame) {
  SetBoard({{3, 3, 1, 4}, {10, 3, 1, 4}, {5, 9, 1, 2}});
  game().State.Seconds = 35;
  game().State.Score = 1000;
  ClickCell(3, 3);
  ClickCell(10, 3);
  EXPECT_TRUE(game().Ended());
  EXPECT_EQ(game().Lheadline.Caption(), "You win");
  // 20 + 1 tile left - 7.
  EXPECT_EQ(game().Lsentence.Caption(), "You gathered 1014 points");
  EXPECT_EQ(game().CommentLine.Caption(), "");
  EXPECT_FALSE(game().Game1.Enabled);
  EXPECT_FALSE(game().Pause1.Enabled);
  EXPECT_TRUE(game().State.Paused);
  const int heard = clicksHeard();
  ClickCell(5, 9);
  EXPECT_EQ(clicksHeard(), heard) << "clicks after the win do nothing";
  // The score entered the table, which waits for a name behind the panel.
  TFhighScores& table = *program.FhighScores;
  EXPECT_FALSE(table.Showing());
  EXPECT_TRUE(table.EDname.Visible());
  EXPECT_EQ(table.ListScores.Items().at(static_cast<std::size_t>(table.Table.NewPlace())), "1014");
  // Ok on the panel: the table over the main menu, the game window hidden.
  t.Click(396, 343);
  EXPECT_EQ(t.app().TopForm(), &table);
  EXPECT_FALSE(game().Showing());
  EXPECT_TRUE(program.Fmainmenu->Showing());
  EXPECT_FALSE(game().MessageWaiting());
  EXPECT_TRUE(game().Ended()) << "until the next deal";
  EXPECT_TRUE(game().Game1.Enabled);
  EXPECT_TRUE(game().Pause1.Enabled);
}

}  // namespace
