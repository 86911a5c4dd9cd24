/*
 * Drives the game window through the fixture: each test deals a layout with StartGame, often
 * replaces the board with SetBoard, then advances the application clock or sends keys and clicks.
 * It checks State, the labels, the comment line and pixels of the drawn surface. The piece timer
 * drives play: each tick may drop a tile, adds seconds, and can end the game. At difficulty 3 the
 * interval is 3500 ms and each tick adds 3 seconds, so five ticks give 15.
 * SurfaceShowsBackgroundOnly compares a sampled grid of pixels against the theme's background
 * stretched to the surface, which is how the paused and cleared states are recognised.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "records/HighScoreWindow.h"
#include "support/GameFixture.h"

namespace {

using platform::Key;

class GameWindow : public GameFixture {
 protected:
  // A 60-tile layout: four full rows of 15 single tiles... kept simple: stacks of one.
  std::string SmallLayout() {
    // The sixteenth column stays empty in each of the four filled rows.
    std::vector<std::string> rows(12, std::string(16, '0'));
    for (int r = 0; r < 4; ++r) rows[r] = "1111111111111110";
    return WriteLayout("Small.slo", 60, rows);
  }
  std::string Comment() { return game().CommentLine.Caption(); }
  platform::Bitmap StretchedBackground() {
    // 800 × 581 is the board surface. Sampling every seventh pixel in both directions keeps the
    // comparison quick, though a difference between samples goes unseen.
    platform::Bitmap back(800, 581);
    back.StretchDraw({0, 0, 800, 581}, game().Unit.BackPicture);
    return back;
  }
  bool SurfaceShowsBackgroundOnly() {
    const platform::Bitmap expected = StretchedBackground();
    const platform::Bitmap shown = SurfacePicture();
    for (int y = 0; y < 581; y += 7)
      for (int x = 0; x < 800; x += 7)
        if (shown.Pixel(x, y) != expected.Pixel(x, y)) return false;
    return true;
  }
};

TEST_F(GameWindow, NewLayoutStartsARunningGameAtThePaceOfItsDifficulty) {
  for (int difficulty : {1, 2, 3}) {
    StartGame(SmallLayout(), difficulty);
    EXPECT_EQ(game().State.PieceCount, 60);
    EXPECT_EQ(game().State.KindCount, 20);
    EXPECT_EQ(game().State.MaxPieces, 75);
    // 14000 − 3500 × d gives 10500, 7000 and 3500 ms for difficulties 1, 2 and 3. The 60 tiles
    // give a loss limit of 75.
    EXPECT_EQ(game().PieceTimer.Interval(), 14000 - 3500 * difficulty);
    EXPECT_TRUE(game().PieceTimer.Enabled());
    EXPECT_FALSE(game().State.Paused);
    EXPECT_EQ(game().Pause1.Caption, "&Pause");
    EXPECT_EQ(Comment(), "New game starts(Small.slo. Difficulty " + std::to_string(difficulty) +
                             "/3.) Game " + std::to_string(game().GameNumber) + ".");
    EXPECT_EQ(game().Lscores.Caption(), "Scores: 0");
  }
}

TEST_F(GameWindow, ABadLayoutLeavesTheClearedBoard) {
  StartGame(SmallLayout(), 2);
  std::vector<std::string> rows(12, std::string(16, '0'));
  // One stack of three in a layout declared for 9 tiles. The deal fails, leaving an empty board, a
  // stopped timer and the layout path on the comment line.
  rows[0] = "3000000000000000";
  const std::string bad = WriteLayout("Bad.slo", 9, rows);
  game().State.LayoutFile = bad;
  // F5 deals State.LayoutFile again, so changing the path first makes F5 load the bad layout.
  t.Key(Key::F5);
  ASSERT_EQ(t.backend().messages.size(), 1u);
  EXPECT_NE(t.backend().messages[0].text.find("Bad.slo cannot be played"), std::string::npos);
  EXPECT_EQ(game().State.Board.CountTiles(), 0);
  EXPECT_FALSE(game().PieceTimer.Enabled());
  EXPECT_EQ(Comment(), bad);
  EXPECT_TRUE(SurfaceShowsBackgroundOnly());
}

TEST_F(GameWindow, TicksDropTilesOnlyWhereTheRulesAllow) {
  // A lone eligible stack is found in a thousand draws but for a chance in 200: fixed here.
  game().Generator.Seed(2);
  StartGame(SmallLayout(), 2);
  // Tiles are column, row, layer and kind. selCol and selRow give the last selection, selected
  // says whether it is still held, and drops says whether one tick adds a tile.
  struct Case {
    const char* name;
    std::vector<std::tuple<int, int, int, int>> tiles;
    int selCol, selRow;
    bool selected;
    bool drops;
  };
  // Each board also holds a free pair of the head's kind, 3, which takes no tile, so that
  // the game can still change when nothing drops.
  std::vector<Case> cases = {
      {"only the pair", {}, 0, 0, false, false},
      {"full stack",
       {{2, 2, 1, 5}, {2, 2, 2, 6}, {2, 2, 3, 5}, {2, 2, 4, 6}, {2, 2, 5, 5}},
       0,
       0,
       false,
       false},
      {"the selected tile's cell", {{3, 3, 1, 9}}, 3, 3, true, false},
      {"the last selection's cell, let go", {{3, 3, 1, 9}}, 3, 3, false, true},
      {"eligible stacks", {}, 0, 0, false, true},
  };
  // A whole row of eligible stacks, so that a thousand draws surely find one.
  for (int c = 1; c <= kColumns; ++c) cases.back().tiles.emplace_back(c, 4, 1, 9);
  for (auto& c : cases) {
    // Every case gets the free pair of kind 3 in row 11, matching the queue's head set below.
    c.tiles.emplace_back(1, 11, 1, 3);
    c.tiles.emplace_back(16, 11, 1, 3);
    SetBoard(c.tiles);
    game().State.SelCol = static_cast<std::int8_t>(c.selCol);
    game().State.SelRow = static_cast<std::int8_t>(c.selRow);
    game().State.SelLayer = 1;
    game().State.PieceSelected = c.selected;
    game().State.TileQueue.fill(0);
    game().State.TileQueue[0] = game().State.TileQueue[1] = 3;
    game().State.KindCount = 20;
    const int before = game().State.PieceCount;
    const int seconds = game().State.Seconds;
    const std::string comment = Comment();
    // At difficulty 2 the interval is 7000 ms, so this is exactly one tick: Seconds grows by 7,
    // and at most one tile falls.
    t.app().AdvanceClock(7000);
    EXPECT_EQ(game().State.Seconds, seconds + 7) << c.name;
    EXPECT_EQ(game().State.PieceCount, before + (c.drops ? 1 : 0)) << c.name;
    // After every tick, dropped or not, the tiles on the board must match PieceCount.
    EXPECT_EQ(game().State.Board.CountTiles(), game().State.PieceCount) << c.name;
    EXPECT_FALSE(game().Ended()) << c.name;
    if (c.drops) {
      const std::string said = "There is now " + std::to_string(before + 1) +
                               " Pieces on the board. " + std::to_string(game().State.Seconds) +
                               " Seconds elapsed.";
      // A drop that leaves no stack for the next tile adds a word (see RulesWindow).
      EXPECT_TRUE(Comment().starts_with(said)) << c.name << ": " << Comment();
    } else {
      EXPECT_EQ(Comment(), comment) << c.name;
    }
  }
}

TEST_F(GameWindow, SameKindOnTopIsNeverCovered) {
  StartGame(SmallLayout(), 3);
  // The only stacks are the pair's. With the queue all of kind 3, no tile falls on them over five
  // ticks of 3500 ms, while Seconds reaches 15.
  SetBoard({{4, 4, 1, 3}, {9, 4, 1, 3}});
  game().State.TileQueue.fill(3);
  t.app().AdvanceClock(3500 * 5);
  EXPECT_EQ(game().State.PieceCount, 2);
  EXPECT_EQ(game().State.Seconds, 15);
  EXPECT_FALSE(game().Ended()) << "the pair can still be taken";
}

// Two full stacks whose tops differ: no pair is free and no tile can fall, whatever the
// player does. The next tick ends the game as a loss, with the tile count and seconds.
TEST_F(GameWindow, AGameThatCanNoLongerChangeIsLostAtTheNextTick) {
  StartGame(SmallLayout(), 2);
  std::vector<std::tuple<int, int, int, int>> tiles;
  // Column 1 gets kinds 1 to 5 up its layers and column 16 kinds 6 to 10. With five layers this
  // makes both stacks full, their tops 5 and 10 differ, and the board holds the 10 pieces the
  // comment reports.
  for (int l = 1; l <= kLayers; ++l) {
    tiles.emplace_back(1, 2, l, l);
    tiles.emplace_back(16, 2, l, 5 + l);
  }
  SetBoard(tiles);
  // A loss leaves the score as it was.
  const std::int32_t score = game().State.Score;
  t.app().AdvanceClock(7000);
  ASSERT_TRUE(game().Ended());
  EXPECT_TRUE(game().MessageWaiting());
  EXPECT_EQ(game().Lheadline.Caption(), "");
  EXPECT_EQ(game().Lsentence.Caption(), "No pair is free and no tile can fall: you lost");
  EXPECT_EQ(Comment(), "There is now 10 Pieces on the board. 7 Seconds elapsed.");
  EXPECT_FALSE(game().Game1.Enabled);
  EXPECT_FALSE(game().Pause1.Enabled);
  EXPECT_EQ(game().State.Score, score);
  EXPECT_FALSE(program.FhighScores->EDname.Visible()) << "a lost game gives no entry";
}

// 60 tiles, loss limit 75: the counter turns to the warning colour from 68 tiles (the last
// tenth), and the bar fills towards each drop and stands still while the game is paused.
TEST_F(GameWindow, TheTileCounterAndTheDropBarShowThePressure) {
  // At difficulty 2, 3500 ms is half the 7000 ms interval, so the bar stands near 0.5. Pausing for
  // 5000 ms leaves it there, and 7000 ms after continuing bring exactly one drop, from 60 to 61.
  StartGame(SmallLayout(), 2);
  EXPECT_EQ(game().Ltiles.Caption(), "Tiles 60 / 75");
  EXPECT_EQ(game().Ltiles.Font.color, platform::colors::White);
  EXPECT_EQ(game().PieceBar.Fill(), 0);
  t.app().AdvanceClock(3500);
  EXPECT_NEAR(game().PieceBar.Fill(), 0.5, 0.05);
  t.Key(platform::Key::F6);
  t.app().AdvanceClock(5000);
  EXPECT_NEAR(game().PieceBar.Fill(), 0.5, 0.05) << "stands still while paused";
  t.Key(platform::Key::F6);
  t.app().AdvanceClock(7000);
  EXPECT_EQ(game().State.PieceCount, 61);
  EXPECT_LT(game().PieceBar.Fill(), 0.05) << "empty again after the drop";
  EXPECT_EQ(game().Ltiles.Caption(), "Tiles 61 / 75");
  // 67 and 68 lie either side of the warning threshold. Redraw is called because the count is set
  // directly, not through a tick.
  for (const auto& [count, warned] : {std::pair{67, false}, std::pair{68, true}}) {
    game().State.PieceCount = count;
    game().Redraw();
    EXPECT_EQ(game().Ltiles.Caption(), "Tiles " + std::to_string(count) + " / 75");
    EXPECT_EQ(game().Ltiles.Font.color != platform::colors::White, warned) << count;
    EXPECT_EQ(game().PieceBar.FillColor() != platform::colors::Silver, warned) << count;
  }
}

TEST_F(GameWindow, ReachingTheLossLimitEndsTheGame) {
  StartGame(SmallLayout(), 3);
  // One below 75 at difficulty 3: a single 3500 ms tick drops the 75th tile, ending the game with
  // 3 seconds counted.
  game().State.PieceCount = 74;
  t.app().AdvanceClock(3500);
  EXPECT_EQ(game().State.PieceCount, 75);
  EXPECT_TRUE(game().Ended());
  EXPECT_EQ(game().Lheadline.Caption(), "");
  EXPECT_EQ(game().Lsentence.Caption(), "You lost");
  EXPECT_FALSE(game().Game1.Enabled);
  EXPECT_FALSE(game().Pause1.Enabled);
  EXPECT_FALSE(game().PieceTimer.Enabled());
  EXPECT_EQ(Comment(), "There is now 75 Pieces on the board. 3 Seconds elapsed.");
  // The menus and their keys are dead until Ok.
  for (Key key : {Key::F5, Key::F6, Key::F1}) t.Key(key);
  EXPECT_TRUE(game().State.Paused);
  EXPECT_EQ(game().State.PieceCount, 75);
  t.app().AdvanceClock(20000);
  EXPECT_EQ(game().State.PieceCount, 75);
}

TEST_F(GameWindow, F6PausesAndContinues) {
  StartGame(SmallLayout(), 1);
  t.Key(Key::F6);
  EXPECT_TRUE(game().State.Paused);
  EXPECT_EQ(game().Pause1.Caption, "&Continue");
  EXPECT_EQ(Comment(), "The game is paused");
  EXPECT_FALSE(game().PieceTimer.Enabled());
  EXPECT_TRUE(SurfaceShowsBackgroundOnly());
  // The media log's length before the click. A click while paused must add no entry.
  const auto sounds = media->log.size();
  ClickCell(1, 1);
  EXPECT_EQ(media->log.size(), sounds) << "a click while paused plays nothing";
  EXPECT_FALSE(game().State.PieceSelected);
  t.Key(Key::F6);
  EXPECT_FALSE(game().State.Paused);
  EXPECT_EQ(game().Pause1.Caption, "&Pause");
  EXPECT_EQ(Comment(), "The game continues");
  EXPECT_FALSE(SurfaceShowsBackgroundOnly());
}

TEST_F(GameWindow, OpeningTheGameMenuPausesAndClosingItLeavesThePause) {
  StartGame(SmallLayout(), 1);
  // Window pixel 20,8 lies on the menu bar, above the board surface.
  t.Click(20, 8);  // "Game" on the menu bar
  EXPECT_TRUE(game().MainMenu.IsOpen());
  EXPECT_TRUE(game().State.Paused);
  t.Key(Key::Escape);
  EXPECT_FALSE(game().MainMenu.IsOpen());
  EXPECT_TRUE(game().State.Paused);
}

TEST_F(GameWindow, F5DealsTheSameLayoutAgain) {
  StartGame(SmallLayout(), 2);
  game().State.Score = 40;
  t.app().AdvanceClock(14000);
  t.Key(Key::F5);
  EXPECT_EQ(game().State.Score, 0);
  EXPECT_EQ(game().State.Seconds, 0);
  EXPECT_EQ(game().State.PieceCount, 60);
  EXPECT_FALSE(game().State.Paused);
  EXPECT_EQ(Comment(), "New game starts(Small.slo. Difficulty 2/3.) Game " +
                           std::to_string(game().GameNumber) + ".");
}

TEST_F(GameWindow, ThemeCommandShowsTheNewBackground) {
  StartGame(SmallLayout(), 1);
  // The Game menu opens first, pausing the game.
  game().Game1Click();
  game().Hieroglyphs1.Click();
  // The Hieroglyphs background is 612 pixels wide and the standard one 800, which tells which
  // theme is loaded. The surface shows only the background because the menu has paused the game.
  EXPECT_EQ(Comment(), "New theme: Hieroglyphs") << "the caption without its accelerator mark";
  EXPECT_EQ(game().Unit.BackPicture.width(), 612);
  EXPECT_TRUE(SurfaceShowsBackgroundOnly());
  game().Standard1.Click();
  EXPECT_EQ(game().Unit.BackPicture.width(), 800);
}

// Ending a selection after a theme change shows the tile in the new theme.
TEST_F(GameWindow, EndingASelectionAfterAThemeChangeShowsTheNewTheme) {
  StartGame(SmallLayout(), 1);
  ClickCell(1, 1);
  ASSERT_TRUE(game().State.PieceSelected);
  game().Game1Click();
  // The selection is held across the theme change. F6 then continues the game, and the next click
  // lets the selection go.
  game().Hieroglyphs1Click();
  t.Key(Key::F6);
  ClickCell(1, 1);
  ASSERT_FALSE(game().State.PieceSelected);
  const platform::Bitmap& shown = t.backend().lastFrame;
  const platform::Bitmap whole = t.app().Frame();
  const platform::Point marker = MarkerCorner({1, 1, 1});
  // The 32 × 30 area at the marker must match between the last presented frame and a freshly
  // composed one. Frame pixels lie MenuBar::kHeight below surface pixels.
  for (int y = marker.y; y < marker.y + 30; ++y)
    for (int x = marker.x; x < marker.x + 32; ++x)
      ASSERT_EQ(shown.Pixel(x, y + platform::MenuBar::kHeight),
                whole.Pixel(x, y + platform::MenuBar::kHeight))
          << x << "," << y;
}

TEST_F(GameWindow, MusicLoopsWhileTheWindowShowsAndStopsWithIt) {
  const std::string sonata = Music("Sonata.mid");
  game().Show();
  EXPECT_TRUE(media->IsPlaying(sonata));
  // FinishPlaying stands for the end of playback, and ProcessPosted delivers the report, on which
  // the window starts the music again. After Hide, a report processed later must not restart it.
  media->FinishPlaying(sonata);
  t.app().ProcessPosted();
  EXPECT_TRUE(media->IsPlaying(sonata)) << "starts again from the beginning";
  EXPECT_EQ(media->log.back(), "play " + sonata);
  game().Hide();
  EXPECT_FALSE(media->IsPlaying(sonata));
  t.app().ProcessPosted();
  EXPECT_FALSE(media->IsPlaying(sonata)) << "no report restarts it after the hide";
}

TEST_F(GameWindow, DrawsTilesAtTheirPlacesInDrawingOrder) {
  // A sheet whose faces are plain colours: kind k is (k, 10k, 100).
  platform::Bitmap sheet(241, 241, platform::colors::Lime);
  for (int k = 1; k <= 36; ++k) {
    const platform::Point cell = SheetCell(k);
    sheet.Fill({cell.x + 2, cell.y + 2, 37, 37},
               {static_cast<std::uint8_t>(k), static_cast<std::uint8_t>(10 * k), 100});
  }
  StartGame(SmallLayout(), 1);
  game().Unit.TileSheet = sheet;
  SetBoard({{1, 1, 1, 1},
            {1, 1, 2, 7},
            {5, 5, 1, 35},
            {5, 5, 2, 34},
            {5, 5, 3, 33},
            {6, 5, 1, 2},
            {16, 12, 1, 4}});
  const platform::Bitmap s = SurfacePicture();
  auto colour = [](int k) {
    return platform::Color{static_cast<std::uint8_t>(k), static_cast<std::uint8_t>(10 * k), 100};
  };
  // The asserted points put a tile's corner at x = 40c + 40 and y = 40r + 10, moved 3 right and 5
  // up per layer: column 1 row 1 at 80,50, layer 2 at 83,45, and column 16 row 12 at 680,490.
  EXPECT_EQ(s.Pixel(80 + 2, 50 + 38), colour(1)) << "the lower tile's bottom edge shows";
  EXPECT_EQ(s.Pixel(83 + 20, 45 + 20), colour(7)) << "the higher tile covers the lower";
  EXPECT_EQ(s.Pixel(680 + 20, 490 + 20), colour(4)) << "column 16, row 12";
  // Column 5 is drawn after column 6: its third layer covers the left edge of column 6's tile.
  EXPECT_EQ(s.Pixel(283, 220), colour(33));
  EXPECT_EQ(s.Pixel(290, 220), colour(2));
  EXPECT_EQ(s.Pixel(80 - 1, 50 + 20), StretchedBackground().Pixel(79, 70))
      << "green is transparent";
}

}  // namespace
