/*
 * Exercises the game rules on GameState values that are either built by hand or dealt from a
 * layout, then driven by clicks, timed ticks, hints, pausing, clearing and saving. Clicks select,
 * let go of or remove tiles and report an outcome, a sound flag, points and a spoken comment.
 * Ticks advance the clock by milliseconds and may drop the queue's next tile onto a stack or end
 * the game. Most tests end by expecting an empty string from BrokenInvariant, so each path must
 * also leave the counters agreeing with the board. Ended games are expected to stay paused and to
 * ignore later clicks and ticks.
 */
#include "rules/GameState.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <tuple>
#include <vector>

#include "support/StateInvariants.h"

namespace {

using Tiles = std::vector<std::tuple<int, int, int, int>>;

// A running game at difficulty 2 on exactly the tiles given, with a full queue of kind 3.
GameState GameOn(const Tiles& tiles) {
  GameState state;
  state.Difficulty = 2;
  for (const auto& [c, r, l, kind] : tiles) state.Board(c, r, l) = kind;
  // PieceCount is taken from the board rather than from the list's length, so a list that names
  // one cell twice still gives counters that agree with the invariant check.
  state.PieceCount = state.Board.CountTiles();
  state.KindCount = 20;
  state.MaxPieces = 75;
  // Every queued tile is kind 3, so each drop has a known face, and the tests below can place
  // kind-3 tops where the next tile must not land.
  state.TileQueue.fill(3);
  return state;
}

// Turns rows of digit characters into stack heights, with row r and column c stored in
// heights[c-1][r-1], and sums them into tileCount. For example, "2222000000000000" gives four
// stacks of 2 and a count of 8. Each row given needs at least kColumns characters, and rows not
// given are left as the default Layout holds them.
Layout LayoutOf(const std::vector<std::string>& rows) {
  Layout layout;
  for (int r = 1; r <= static_cast<int>(rows.size()); ++r)
    for (int c = 1; c <= kColumns; ++c) {
      layout.heights[c - 1][r - 1] = static_cast<std::int8_t>(rows[r - 1][c - 1] - '0');
      layout.tileCount += rows[r - 1][c - 1] - '0';
    }
  return layout;
}

TEST(GameState, SelectsFreeTilesPairsTheSameKindAndSaysWhatHappened) {
  // Row 2: stacks of heights 1, 2, 1 in columns 1..3 (the middle top is free); row 4: a tile
  // hemmed in at column 8; a lone tile in column 16; a pair of kind 7 in row 8.
  GameState state = GameOn({{1, 2, 1, 5},
                            {2, 2, 1, 6},
                            {2, 2, 2, 5},
                            {3, 2, 1, 7},
                            {7, 4, 1, 9},
                            {8, 4, 1, 5},
                            {9, 4, 1, 9},
                            {16, 6, 1, 6},
                            {8, 8, 1, 7},
                            {12, 8, 1, 7}});
  using O = ClickOutcome;
  // Each step clicks one cell and states the outcome and the selection expected afterwards; the
  // Sel fields keep the last selected tile's place after a deselection, as each Deselected row
  // shows.
  const struct {
    const char* name;
    Cell cell;
    O outcome;
    bool selected;
    int selCol, selRow, selLayer;
  } steps[] = {
      {"off the board, nothing selected", {0, 0}, O::Nothing, false, 0, 0, 0},
      {"empty stack", {5, 5}, O::Nothing, false, 0, 0, 0},
      {"column 1", {1, 2}, O::Selected, true, 1, 2, 1},
      {"the same tile again", {1, 2}, O::Deselected, false, 1, 2, 1},
      {"higher tile between two", {2, 2}, O::Selected, true, 2, 2, 2},
      {"a blocked tile ends it", {8, 4}, O::Deselected, false, 2, 2, 2},
      {"column 16", {16, 6}, O::Selected, true, 16, 6, 1},
      {"another kind ends it", {3, 2}, O::Deselected, false, 16, 6, 1},
      {"first of a pair", {8, 8}, O::Selected, true, 8, 8, 1},
      {"below the last row ends it", {3, 13}, O::Deselected, false, 8, 8, 1},
  };
  // No click in the table removes a tile, so every step must leave all ten tiles in place and give
  // no comment, while every click, even one on nothing, plays a sound.
  for (const auto& step : steps) {
    const ClickResult click = ClickCell(state, step.cell);
    EXPECT_EQ(click.outcome, step.outcome) << step.name;
    EXPECT_TRUE(click.sound) << step.name;
    EXPECT_EQ(click.comment, "") << step.name;
    EXPECT_EQ(state.PieceSelected, step.selected) << step.name;
    EXPECT_EQ(state.SelCol, step.selCol) << step.name;
    EXPECT_EQ(state.SelRow, step.selRow) << step.name;
    EXPECT_EQ(state.SelLayer, step.selLayer) << step.name;
    EXPECT_EQ(state.PieceCount, 10) << step.name;
  }
  // The last step cleared the selection, so the first tile of the pair is selected again.
  ClickCell(state, {8, 8});
  // 35 seconds take 35 div 5 = 7 points off the pair's score.
  state.Seconds = 35;
  const ClickResult pair = ClickCell(state, {12, 8});
  EXPECT_EQ(pair.outcome, O::PairRemoved);
  // 10 x 2 + 8 tiles left - 35 div 5.
  EXPECT_EQ(pair.points, 21);
  EXPECT_EQ(pair.comment, "8 pieces on the board. 21 points.");
  // The reported tile is the one clicked second.
  EXPECT_EQ(pair.tile, (TilePlace{12, 8, 1}));
  EXPECT_EQ(state.Score, 21);
  EXPECT_EQ(state.Board(8, 8, 1), 0);
  EXPECT_EQ(state.Board(12, 8, 1), 0);
  EXPECT_FALSE(state.PieceSelected);
  EXPECT_EQ(BrokenInvariant(state), "");
}

TEST(GameState, TheLastPairWinsAndAPausedGameIgnoresClicks) {
  GameState state = GameOn({{3, 3, 1, 4}, {10, 3, 1, 4}, {5, 9, 1, 2}});
  // One tile is left after the pair and 500 seconds have passed, so 10 x 2 + 1 - 100 is raised to
  // the floor of 1.
  state.Seconds = 500;
  ClickCell(state, {3, 3});
  const ClickResult win = ClickCell(state, {10, 3});
  EXPECT_EQ(win.outcome, ClickOutcome::Won);
  EXPECT_EQ(win.points, 1) << "never below 1";
  EXPECT_TRUE(state.Ended());
  EXPECT_TRUE(state.Paused);
  // The won game is paused, so a click on the remaining tile does nothing and makes no sound.
  const ClickResult ignored = ClickCell(state, {5, 9});
  EXPECT_EQ(ignored.outcome, ClickOutcome::Nothing);
  EXPECT_FALSE(ignored.sound);
  EXPECT_FALSE(state.PieceSelected);
}

TEST(GameState, DropsOnlyWhereTheRulesAllowAndLosesAtTheLimit) {
  Pcg32 random(5);
  // The head's own kind on both stacks, whose tops make a free pair.
  GameState blocked = GameOn({{4, 4, 1, 3}, {9, 9, 1, 3}});
  // The only tops are kind 3, the queue head's own kind, so no stack takes the tile, yet 7000 ms
  // still add 7 seconds.
  const TickResult none = Tick(blocked, 7000, random);
  EXPECT_EQ(none.outcome, TickOutcome::Nothing);
  EXPECT_EQ(blocked.Seconds, 7);
  EXPECT_EQ(blocked.PieceCount, 2);
  EXPECT_FALSE(blocked.Ended());

  Tiles row;
  // Sixteen tiles of kind 9 fill row 4, so every column there can take the kind-3 head on layer 2.
  for (int c = 1; c <= kColumns; ++c) row.emplace_back(c, 4, 1, 9);
  GameState state = GameOn(row);
  // 3500 ms count as 3 whole seconds in the comment checked below.
  const TickResult drop = Tick(state, 3500, random);
  EXPECT_EQ(drop.outcome, TickOutcome::Dropped);
  EXPECT_EQ(drop.spot.r, 4);
  EXPECT_EQ(drop.spot.layer, 2);
  EXPECT_EQ(state.Board(drop.spot.c, 4, 2), 3);
  EXPECT_EQ(drop.comment, "There is now 17 Pieces on the board. 3 Seconds elapsed.");
  EXPECT_EQ(BrokenInvariant(state), "");

  // Lowering the limit to 18, one above the 17 tiles now placed, makes the next tick lose at the
  // limit.
  state.MaxPieces = 18;
  EXPECT_EQ(Tick(state, 3500, random).outcome, TickOutcome::Lost);
  EXPECT_EQ(state.End, GameEnd::LostAtLimit);
  EXPECT_TRUE(state.Paused);
  // The first tick counted 3 seconds and the losing tick counted 3 more; this tick on the ended
  // game adds none, so the clock reads 6.
  const TickResult afterwards = Tick(state, 3500, random);
  EXPECT_EQ(afterwards.outcome, TickOutcome::Nothing);
  EXPECT_EQ(state.Seconds, 6) << "a paused game's clock stands still";
}

// Two full stacks at the edges, free but of different faces: no pair, and no stack can
// take a tile.
Tiles TwoFullStacks() {
  // Layer l gets kind l on the left and 5 + l on the right, so the two tops always differ by 5 and
  // never pair.
  Tiles tiles;
  for (int l = 1; l <= kLayers; ++l) {
    tiles.emplace_back(1, 2, l, l);
    tiles.emplace_back(16, 2, l, 5 + l);
  }
  return tiles;
}

TEST(GameState, AGameThatCanNoLongerChangeIsLostAtOnceWithWhatATickSays) {
  Pcg32 random(6);
  GameState state = GameOn(TwoFullStacks());
  EXPECT_TRUE(IsStalled(state));
  // The losing tick drops nothing but still gives the usual count-and-time comment.
  const TickResult tick = Tick(state, 7000, random);
  EXPECT_EQ(tick.outcome, TickOutcome::Lost);
  EXPECT_EQ(state.End, GameEnd::LostStalled);
  EXPECT_TRUE(state.Paused);
  EXPECT_EQ(state.PieceCount, 10);
  EXPECT_EQ(tick.comment, "There is now 10 Pieces on the board. 7 Seconds elapsed.");
  EXPECT_EQ(BrokenInvariant(state), "");
}

TEST(GameState, APairThatLeavesAGameUnableToChangeLosesIt) {
  Tiles tiles = TwoFullStacks();
  tiles.emplace_back(5, 7, 1, 9);
  tiles.emplace_back(11, 7, 1, 9);
  GameState state = GameOn(tiles);
  // 12 tiles leave 10 after the pair, and 21 seconds cost 4, so the pair scores 20 + 10 - 4 = 26,
  // leaving only the two stalled stacks.
  state.Seconds = 21;
  ClickCell(state, {5, 7});
  // Before the second click, the free kind-9 pair still lets the game change.
  EXPECT_FALSE(IsStalled(state));
  const ClickResult click = ClickCell(state, {11, 7});
  EXPECT_EQ(click.outcome, ClickOutcome::Lost);
  EXPECT_EQ(state.End, GameEnd::LostStalled);
  EXPECT_EQ(click.comment, "10 pieces on the board. 26 points.");
  EXPECT_EQ(BrokenInvariant(state), "");
}

// Two full stacks of five: the game can change only while their tops make a pair, since
// neither stack can take a tile.
TEST(GameState, ADealThatCanNeverChangeIsLostAtOnce) {
  // Each seed deals two stacks of 5 in row 1; the game must end at once exactly when the two
  // layer-5 tops differ, and across 30 seeds both outcomes are expected.
  int lost = 0;
  for (std::uint64_t seed = 0; seed < 30; ++seed) {
    GameState state;
    Pcg32 random(seed);
    state.Difficulty = 1;
    DealLayout(state, LayoutOf({"5500000000000000"}), random);
    const bool pair = state.Board(1, 1, 5) == state.Board(2, 1, 5);
    EXPECT_EQ(state.Ended(), !pair) << seed;
    EXPECT_EQ(state.Paused, !pair) << seed;
    lost += pair ? 0 : 1;
    EXPECT_EQ(BrokenInvariant(state), "") << seed;
  }
  EXPECT_GT(lost, 0);
  EXPECT_LT(lost, 30);
}

TEST(GameState, KeepsOffTheSelectedCellOnlyWhileATileIsSelected) {
  Pcg32 random(8);
  // The queue gives kind 3 first: B takes one and then no more, A only while let go.
  GameState state = GameOn({{1, 1, 1, 5}, {16, 12, 1, 6}});
  // With A selected, only B in column 16 can take the first tile.
  ClickCell(state, {1, 1});
  const TickResult first = Tick(state, 7000, random);
  EXPECT_EQ(first.outcome, TickOutcome::Dropped);
  EXPECT_EQ(first.spot.c, 16);
  // B's top is now kind 3, like the next tile, and A's cell is held by the selection, so no tile
  // can fall.
  EXPECT_FALSE(TileCanFall(state));
  const TickResult kept = Tick(state, 7000, random);
  EXPECT_EQ(kept.outcome, TickOutcome::Nothing) << "only the selected tile's cell could take it";
  EXPECT_FALSE(state.Ended()) << "the player can let it go";
  EXPECT_EQ(WaitingNote(state),
            "No free pair: let go of the selected tile so that the next can fall.");
  EXPECT_EQ(TakeHint(state).comment,
            "Hint: no pair is free. Let go of the selected tile so that the next can fall.");
  // Clicking A again lets it go, which frees its cell for the next drop.
  ClickCell(state, {1, 1});
  EXPECT_EQ(WaitingNote(state), "No free pair: wait for the next tile.");
  EXPECT_EQ(TakeHint(state).comment, "Hint: no pair is free. Wait for the next tile.");
  const TickResult freed = Tick(state, 7000, random);
  EXPECT_EQ(freed.outcome, TickOutcome::Dropped);
  EXPECT_EQ(freed.spot.c, 1);
  EXPECT_EQ(freed.spot.layer, 2);
  EXPECT_EQ(WaitingNote(state), "No stack can take the next tile: it falls once a pair is taken.")
      << "both tops are now of kind 3, as is the next tile";
}

// The selected tile is hemmed in by two full stacks after its selection; its twin lies free
// in column 1, and the queue's head is of their face, so no stack can take a tile.
TEST(GameState, AHemmedInSelectionStillPairsSoTheGameIsNotStalled) {
  Pcg32 random(2);
  GameState state = GameOn({{5, 3, 1, 3}, {1, 3, 1, 8}, {1, 3, 2, 3}});
  ClickCell(state, {5, 3});
  // Walls of kinds 6 to 10 and 11 to 15 rise on both sides of the already selected tile, matching
  // nothing on the board.
  for (int l = 1; l <= kLayers; ++l) {
    state.Board(4, 3, l) = 5 + l;
    state.Board(6, 3, l) = 10 + l;
  }
  // Three placed tiles plus two walls of 5 make 13; the count is set by hand because the walls
  // were written straight into the board.
  state.PieceCount = 13;
  ASSERT_TRUE(IsBlocked(state.Board, 5, 3, 1));
  EXPECT_FALSE(IsStalled(state));
  EXPECT_EQ(WaitingNote(state), "No stack can take the next tile: it falls once a pair is taken.");
  const HintResult hint = TakeHint(state);
  ASSERT_TRUE(hint.pair);
  EXPECT_EQ(hint.pair->first, (TilePlace{5, 3, 1}));
  EXPECT_EQ(hint.pair->second, (TilePlace{1, 3, 2}));
  // No stack can take the kind-3 head, so nothing drops, yet the selected tile's free twin keeps
  // the game from being lost.
  EXPECT_EQ(Tick(state, 7000, random).outcome, TickOutcome::Nothing);
  EXPECT_FALSE(state.Ended());
  // The copy lets the same position be tried both ways: pairing from it, or letting go of it.
  GameState letGo = state;
  EXPECT_EQ(ClickCell(state, {1, 3}).outcome, ClickOutcome::PairRemoved);
  EXPECT_EQ(BrokenInvariant(state), "");
  // Let go instead, the hemmed-in tile pairs no more and nothing can change: lost.
  EXPECT_EQ(ClickCell(letGo, {5, 3}).outcome, ClickOutcome::Deselected);
  EXPECT_EQ(letGo.End, GameEnd::LostStalled);
  EXPECT_EQ(BrokenInvariant(letGo), "");
}

// A Restart whose layout has gone leaves a cleared board: no game, so nothing to lose.
TEST(GameState, ABoardNeverDealtIsNeverLostAndStaysPaused) {
  Pcg32 random(1);
  GameState state;
  ClearGame(state);
  state.Paused = true;
  // ClearGame leaves no tiles, and an empty board does not count as stalled.
  EXPECT_FALSE(IsStalled(state));
  EXPECT_EQ(PauseGame(state, false), "There is no game to continue: start a new one");
  EXPECT_TRUE(state.Paused);
  // Even unpaused, a tick on the empty board neither counts time nor ends a game.
  state.Paused = false;
  EXPECT_EQ(Tick(state, 7000, random).outcome, TickOutcome::Nothing);
  EXPECT_FALSE(state.Ended());
  EXPECT_EQ(state.Seconds, 0);
  EXPECT_EQ(WaitingNote(state), "");
}

TEST(GameState, PausesAndContinuesButAnEndedGameStaysPaused) {
  GameState state = GameOn({{3, 3, 1, 4}, {10, 3, 1, 4}});
  EXPECT_EQ(PauseGame(state, true), "The game is paused");
  EXPECT_TRUE(state.Paused);
  EXPECT_EQ(PauseGame(state, true), "The game is paused") << "said again";
  EXPECT_EQ(PauseGame(state, false), "The game continues");
  EXPECT_FALSE(state.Paused);
  ClickCell(state, {3, 3});
  ClickCell(state, {10, 3});
  ASSERT_EQ(state.End, GameEnd::Won);
  // Asking an ended game to continue says nothing and leaves it paused.
  EXPECT_EQ(PauseGame(state, false), "");
  EXPECT_TRUE(state.Paused);
}

TEST(GameState, CostsWhatItsPairWouldScoreButNeverMoreThanTheScore) {
  const struct {
    std::int32_t score, cost;
    const char* comment;
  } cases[] = {
      // Difficulty 2, 4 tiles (2 after the pair), 0 seconds: the pair is worth 22.
      {100, 22, "Hint: the marked tiles match. It cost 22 points."},
      {22, 22, "Hint: the marked tiles match. It cost 22 points."},
      {5, 5, "Hint: the marked tiles match. It cost 5 points, all the score there was."},
      {0, 0, "Hint: the marked tiles match. With a score of 0 it costs nothing."},
  };
  // Each case rebuilds the same four tiles, so the hint is always the kind-4 pair; the kind-1 and
  // kind-2 tiles match nothing.
  for (const auto& test : cases) {
    GameState state = GameOn({{3, 3, 1, 4}, {10, 3, 1, 4}, {5, 8, 1, 1}, {9, 8, 1, 2}});
    state.Score = test.score;
    const HintResult hint = TakeHint(state);
    ASSERT_TRUE(hint.pair) << test.score;
    EXPECT_EQ(hint.pair->first, (TilePlace{3, 3, 1}));
    EXPECT_EQ(hint.cost, test.cost) << test.score;
    // The cost comes off the score and is capped at the score, so a score of 5 pays 5 and a score
    // of 0 pays nothing.
    EXPECT_EQ(state.Score, test.score - test.cost);
    EXPECT_EQ(hint.comment, test.comment);
  }
  // A paused game gives no hint and charges nothing.
  GameState paused = GameOn({{3, 3, 1, 4}, {10, 3, 1, 4}});
  paused.Score = 50;
  PauseGame(paused, true);
  const HintResult none = TakeHint(paused);
  EXPECT_FALSE(none.pair);
  EXPECT_EQ(none.comment, "");
  EXPECT_EQ(paused.Score, 50);
}

TEST(GameState, ASeedReproducesADeal) {
  const Layout layout = LayoutOf({"5555555555555555", "3333333333333333"});
  GameState first, second;
  // Two generators seeded alike must deal equal boards and equal queues.
  Pcg32 one(99), other(99);
  DealLayout(first, layout, one);
  DealLayout(second, layout, other);
  EXPECT_TRUE(std::ranges::equal(first.Board.Cells(), second.Board.Cells()));
  EXPECT_EQ(first.TileQueue, second.TileQueue);
  EXPECT_EQ(BrokenInvariant(first), "");
}

TEST(GameState, ClearingLeavesCountersThatAgreeWithTheEmptyBoard) {
  GameState state;
  Pcg32 random(3);
  state.Difficulty = 3;
  DealLayout(state, LayoutOf({"2222000000000000"}), random);
  state.Score = 50;
  // The same tile is selected and then let go before the clear.
  ClickCell(state, {1, 1});
  ClickCell(state, {1, 1});
  ClearGame(state);
  EXPECT_EQ(state.Board.CountTiles(), 0);
  EXPECT_EQ(state.PieceCount, 0);
  EXPECT_EQ(state.KindCount, 0);
  EXPECT_EQ(state.MaxPieces, 0);
  EXPECT_EQ(state.Score, 0);
  EXPECT_FALSE(state.PieceSelected);
  EXPECT_EQ(SnapshotOf(state).layout.tileCount, 0);
}

TEST(GameState, ASnapshotLoadsBackAsTheSameGame) {
  GameState state;
  Pcg32 random(4);
  state.LayoutFile = "/data/Layout/Big.slo";
  state.Difficulty = 2;
  // The two rows hold 1 + 2 + 3 + 4 + 5 tiles each, giving the 30 pieces checked after loading.
  DealLayout(state, LayoutOf({"1234500000000000", "0000054321000000"}), random);
  state.Score = 77;
  state.Seconds = 140;
  const SavedGame saved = SnapshotOf(state);
  GameState loaded;
  // Paused is set beforehand so the test shows that loading resumes play.
  loaded.Paused = true;
  LoadSavedGame(loaded, saved, random);
  EXPECT_EQ(loaded.Score, 77);
  EXPECT_EQ(loaded.Seconds, 140);
  EXPECT_EQ(loaded.Difficulty, 2);
  EXPECT_EQ(loaded.LayoutFile, "/data/Layout/Big.slo");
  EXPECT_EQ(loaded.PieceCount, 30);
  EXPECT_EQ(loaded.MaxPieces, 37);
  EXPECT_FALSE(loaded.Paused);
  EXPECT_EQ(SnapshotOf(loaded).layout.heights, saved.layout.heights);
  EXPECT_EQ(BrokenInvariant(loaded), "");
}

}  // namespace
