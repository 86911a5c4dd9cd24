// The hint, the keyboard cursor, and the word when no pair is free.
#include <gtest/gtest.h>

#include <algorithm>

#include "rules/FreePair.h"
#include "support/GameFixture.h"

namespace {

using platform::Key;
using Tiles = std::vector<std::tuple<int, int, int, int>>;

// Frame pixels lie kMenuBar below surface pixels, and framePixel adds that offset.
constexpr int kMenuBar = platform::MenuBar::kHeight;

class Helps : public GameFixture {
 protected:
  // The two-tile layout only starts a game. MaxPieces is raised to 1000 so that ticks during the
  // tests never end the game at the limit.
  void SetUp() override {
    std::vector<std::string> rows(12, std::string(16, '0'));
    // Two stacks of one: the smallest layout whose game can end.
    rows[0] = "1000000000000001";
    StartGame(WriteLayout("Two.slo", 2, rows), 2);
    game().State.MaxPieces = 1000;
  }
  int clicksHeard() {
    // Counts every play entry for the click sound in the media log so far. Tests compare the count
    // before and after one action.
    return static_cast<int>(std::ranges::count(media->log, "play " + Music("Click.wav")));
  }
  // The click sound plays to its end, so that the next click is heard anew.
  void finishClick() {
    media->FinishPlaying(Music("Click.wav"));
    t.app().ProcessPosted();
  }
  // A pixel of the window's frame at a point of the board surface.
  platform::Color framePixel(platform::Point onSurface) {
    return t.app().Frame().Pixel(onSurface.x, onSurface.y + kMenuBar);
  }
  // The hint is checked at the tile's corner pixel. The cursor mark is checked 5 pixels up and to
  // the left of it.
  static platform::Point hintMarkPixel(TilePlace tile) { return TileCorner(tile); }
  static platform::Point cursorMarkPixel(int c, int r, int layer) {
    const platform::Point tile = TileCorner({c, r, layer});
    return {tile.x - 5, tile.y - 5};
  }
  void pointCursorAt(int c, int r) {
    game().Helps.CursorShown = true;
    game().Helps.Cursor = {c, r};
  }

  static constexpr platform::Color kHint{255, 170, 0};
  static constexpr platform::Color kCursor{0, 230, 255};
  // Row 2: stacks of heights 1, 2, 1 in columns 1..3; 8,4 hemmed in; a pair in row 8.
  const Tiles board{{1, 2, 1, 5}, {2, 2, 1, 6},  {2, 2, 2, 5},  {3, 2, 1, 7},
                    {7, 4, 1, 9}, {8, 4, 1, 5},  {9, 4, 1, 9},  {16, 6, 1, 6},
                    {8, 8, 1, 7}, {12, 8, 1, 7}, {14, 10, 1, 8}};
};

TEST_F(Helps, SpaceAndEnterOnTheCursorDoWhatAClickOnItsCellDoes) {
  struct Outcome {
    bool selected;
    int col, row, layer, pieces, score, clicks;
    std::string comment;
    bool operator==(const Outcome&) const = default;
  };
  // For the pair's partner, two of 11 tiles go, leaving 9, and the score is 10 × 2 + 9 − 0 = 29.
  // Every step, even on an empty stack, sounds one click.
  const struct {
    const char* what;
    int c, r;
    Outcome expected;
  } steps[] = {
      {"empty stack", 5, 5, {false, 0, 0, 0, 11, 0, 1, ""}},
      {"column 1", 1, 2, {true, 1, 2, 1, 11, 0, 1, ""}},
      {"the same tile again", 1, 2, {false, 1, 2, 1, 11, 0, 1, ""}},
      {"hemmed-in tile", 8, 4, {false, 1, 2, 1, 11, 0, 1, ""}},
      {"higher tile between two", 2, 2, {true, 2, 2, 2, 11, 0, 1, ""}},
      {"other kind", 16, 6, {false, 2, 2, 2, 11, 0, 1, ""}},
      {"first of a pair", 8, 8, {true, 8, 8, 1, 11, 0, 1, ""}},
      {"its partner", 12, 8, {false, 8, 8, 1, 9, 29, 1, "9 pieces on the board. 29 points."}},
  };
  // Resets the board, score, selection and comment, so that the mouse run and the key run start
  // from the same state. It returns one Outcome per step.
  const auto play = [&](const std::function<void(int, int, int)>& act) {
    SetBoard(board);
    game().State.Score = 0;
    game().State.SelCol = game().State.SelRow = game().State.SelLayer = 0;
    game().AddComment("");
    std::vector<Outcome> outcomes;
    for (int i = 0; const auto& step : steps) {
      const int heard = clicksHeard();
      act(i++, step.c, step.r);
      finishClick();
      const auto& unit = game().State;
      outcomes.push_back({unit.PieceSelected, unit.SelCol, unit.SelRow, unit.SelLayer,
                          game().State.PieceCount, game().State.Score, clicksHeard() - heard,
                          game().CommentLine.Caption()});
    }
    return outcomes;
  };
  const auto byMouse = play([&](int, int c, int r) { ClickCell(c, r); });
  const auto byKeys = play([&](int i, int c, int r) {
    pointCursorAt(c, r);
    // Space and Enter alternate by step index, so each key acts on half the steps.
    t.Key(i % 2 == 0 ? Key::Space : Key::Enter);
  });
  for (std::size_t i = 0; i < std::size(steps); ++i) {
    EXPECT_EQ(byMouse[i], steps[i].expected) << steps[i].what;
    EXPECT_EQ(byKeys[i], steps[i].expected) << steps[i].what;
  }
}

TEST_F(Helps, ArrowKeysShowAndMoveTheCursorThatAMouseClickHides) {
  // Row 4 holds a pair of kind 7, so Space on the first tile and Enter on the second take it,
  // leaving 2 pieces.
  SetBoard({{3, 4, 1, 7}, {9, 4, 1, 7}, {3, 9, 1, 2}, {12, 10, 1, 3}});
  const platform::Point firstMark = cursorMarkPixel(3, 4, 1);
  // The pixel before the cursor shows, to check that the mark is later removed without a trace.
  const platform::Color under = framePixel(firstMark);
  t.Key(Key::Right);
  EXPECT_EQ(framePixel(firstMark), kCursor) << "the first key shows the cursor, moving nothing";
  t.Key(Key::Space);
  EXPECT_TRUE(game().State.PieceSelected);
  t.Key(Key::Right);
  EXPECT_EQ(framePixel(cursorMarkPixel(9, 4, 1)), kCursor);
  EXPECT_EQ(framePixel(firstMark), under) << "the cursor left its old place without a trace";
  t.Key(Key::Enter);
  EXPECT_EQ(game().State.PieceCount, 2);
  t.Key(Key::Down);
  EXPECT_EQ(framePixel(cursorMarkPixel(12, 10, 1)), kCursor)
      << "from the emptied cell down to the nearest tile within the way";
  ClickCell(3, 9);
  EXPECT_TRUE(game().State.PieceSelected);
  EXPECT_NE(framePixel(cursorMarkPixel(12, 10, 1)), kCursor) << "a mouse click hides the cursor";
}

TEST_F(Helps, TheHintMarksAFreePairAndCostsItsPointsButNeverBelowNothing) {
  const struct {
    const char* what;
    Tiles tiles;
    int score;
    int scoreAfter;
    const char* comment;
  } cases[] = {
      // 10 x 2 + 9 tiles left after the pair - 0 seconds.
      {"a pair", board, 100, 71, "Hint: the marked tiles match. It cost 29 points."},
      {"a pair, few points", board, 5, 0,
       "Hint: the marked tiles match. It cost 5 points, all the score there was."},
      {"a pair, no points", board, 0, 0,
       "Hint: the marked tiles match. With a score of 0 it costs nothing."},
      {"no free pair",
       {{3, 4, 1, 7}, {4, 4, 1, 7}, {5, 4, 1, 6}, {16, 1, 1, 1}},
       40,
       40,
       "Hint: no pair is free. Wait for the next tile."},
  };
  // A cost larger than the score takes the score to 0, not below. In the last case, kind 7 at
  // column 4 is hemmed in between columns 3 and 5, so the other 7 has no free partner.
  for (const auto& test : cases) {
    SetBoard(test.tiles);
    game().State.Score = test.score;
    // The caption is set by hand, so the check after 'h' sees the hint's own update.
    game().Lscores.SetCaption("Scores: " + std::to_string(test.score));
    const platform::Bitmap before = t.app().Frame();
    t.Letter('h');
    EXPECT_FALSE(game().State.Paused) << test.what << ": the hint is seen on a running game";
    EXPECT_EQ(game().State.Score, test.scoreAfter) << test.what;
    EXPECT_EQ(game().Lscores.Caption(), "Scores: " + std::to_string(test.scoreAfter)) << test.what;
    EXPECT_EQ(game().CommentLine.Caption(), test.comment) << test.what;
    // Both tiles of the pair that FindFreePair returns are expected to be marked, and none when
    // there is no pair.
    const auto pair = FindFreePair(game().State.Board);
    const std::vector<TilePlace> marked =
        pair ? std::vector{pair->first, pair->second} : std::vector<TilePlace>{};
    for (const TilePlace& tile : marked)
      EXPECT_EQ(framePixel(hintMarkPixel(tile)), kHint) << test.what;
    t.app().AdvanceClock(2000);
    for (const TilePlace& tile : marked) {
      const platform::Point mark = hintMarkPixel(tile);
      EXPECT_EQ(t.backend().lastFrame.Pixel(mark.x, mark.y + kMenuBar),
                before.Pixel(mark.x, mark.y + kMenuBar))
          << test.what << ": the marks go without a trace";
    }
  }
}

TEST_F(Helps, TheHintsMarksGoAfterAMomentOrAtTheNextClickOrTick) {
  SetBoard(board);
  const TilePlace first = FindFreePair(game().State.Board)->first;
  const platform::Point mark = hintMarkPixel(first);
  const platform::Color under = framePixel(mark);
  const struct {
    const char* what;
    std::function<void()> end;
  } enders[] = {
      {"two seconds", [&] { t.app().AdvanceClock(2000); }},
      {"a click", [&] { ClickCell(5, 5); }},
      {"a tick", [&] { game().PieceTimerTimer(); }},
  };
  for (const auto& ender : enders) {
    t.Letter('h');
    ASSERT_EQ(framePixel(mark), kHint) << ender.what;
    // At 1900 ms the mark still shows. Each ender then removes it: the rest of the 2000 ms, a
    // click on the empty cell 5,5, or a direct timer call.
    t.app().AdvanceClock(1900);
    ASSERT_EQ(framePixel(mark), kHint) << ender.what << ": still marked just before";
    ender.end();
    EXPECT_EQ(framePixel(mark), under) << ender.what;
    // A tick may have dropped a tile: the board goes back to the fixture's.
    SetBoard(board);
  }
}

TEST_F(Helps, NoFreePairIsToldOnceAndAgainAfterARemovalLeavesNone) {
  // Rows 3 and 7: full stacks in the even columns (free tops of sixteen faces) and single
  // tiles between them, which stay hemmed in whatever falls on them; a pair in column 1.
  Tiles tiles{{1, 1, 1, 20}, {1, 11, 1, 20}};
  // Each full stack has kind 30 under a top of its own face from 1 to 16, so no two free tops
  // match once the column-1 pair of kind 20 is taken.
  int face = 1;
  for (const int r : {3, 7}) {
    for (int c = 2; c <= 16; c += 2)
      for (int l = 1; l <= 5; ++l) tiles.emplace_back(c, r, l, l == 5 ? face++ : 30);
    for (int c = 3; c <= 15; c += 2) tiles.emplace_back(c, r, 1, 30);
  }
  SetBoard(tiles);
  const std::string told = " No free pair: wait for the next tile.";
  ClickCell(1, 1);
  ClickCell(1, 11);
  EXPECT_EQ(game().CommentLine.Caption(),
            std::to_string(game().State.PieceCount) + " pieces on the board. " +
                std::to_string(game().State.Score) + " points." + told);
  for (int tick = 0; tick < 3; ++tick) {
    // Kind 31 is on no tile, so each tick drops a tile that makes no pair, and the pair-less state
    // goes on.
    game().State.TileQueue[0] = 31;
    const int pieces = game().State.PieceCount;
    game().PieceTimerTimer();
    ASSERT_EQ(game().State.PieceCount, pieces + 1) << "a tile fell";
    EXPECT_EQ(game().CommentLine.Caption().find(told), std::string::npos)
        << "not told again while no pair is free";
  }
  // A free pair comes (column 1 again), and its removal leaves none: told again.
  game().State.Board(1, 5, 1) = 21;
  game().State.Board(1, 9, 1) = 21;
  game().State.PieceCount += 2;
  ClickCell(1, 5);
  ClickCell(1, 9);
  EXPECT_TRUE(game().CommentLine.Caption().ends_with(told)) << game().CommentLine.Caption();
}

}  // namespace
