// The Balanced rules: new stacks on the layout's own ground, the loss without progress, and
// saves that keep the game as it was.
#include <gtest/gtest.h>

#include <algorithm>
#include <tuple>
#include <vector>

#include "rules/GameState.h"
#include "rules/GameTexts.h"
#include "rules/ScrambledLines.h"
#include "support/Files.h"
#include "support/StateInvariants.h"

namespace {

using Stacks = std::vector<std::tuple<int, int, int, int>>;

// A running Balanced game at difficulty 2 on the tiles given, whose layout covered their
// cells and the extra ground cells; a full queue of kind 3.
GameState balancedGame(const Stacks& tiles, const std::vector<Cell>& ground = {}) {
  GameState state;
  state.Rules = RuleSet::Balanced;
  state.Difficulty = 2;
  for (const auto& [c, r, l, kind] : tiles) {
    state.Board(c, r, l) = kind;
    state.Footprint[c - 1][r - 1] = true;
  }
  for (const Cell cell : ground) state.Footprint[cell.c - 1][cell.r - 1] = true;
  state.PieceCount = state.Board.CountTiles();
  state.LowestCount = state.PieceCount;
  state.KindCount = 20;
  state.MaxPieces = 500;
  state.TileQueue.fill(3);
  return state;
}

// Two full stacks at columns 1 and 2, free tops of different faces: no pair, no stack open.
Stacks twoFullStacks() {
  Stacks tiles;
  for (int l = 1; l <= kLayers; ++l) {
    tiles.emplace_back(1, 1, l, l);
    tiles.emplace_back(2, 1, l, 5 + l);
  }
  return tiles;
}

TEST(BalancedRules, ATileNoStackCanTakeStartsAStackOnTheLayoutsOwnGround) {
  for (std::uint64_t seed = 0; seed < 20; ++seed) {
    Pcg32 random(seed);
    GameState state = balancedGame(twoFullStacks(), {{8, 8}});
    EXPECT_FALSE(IsStalled(state)) << "the ground has room";
    // Where it falls, the next tile of its face can fall no more: the game then ends.
    const TickResult tick = Tick(state, 7000, random);
    EXPECT_EQ(tick.spot, (TilePlace{8, 8, 1})) << seed;
    EXPECT_EQ(state.Board(8, 8, 1), 3) << seed;
    EXPECT_EQ(BrokenInvariant(state), "") << seed;

    // A stack that can take the tile always does, however much ground is free.
    GameState open = balancedGame({{5, 5, 1, 9}}, {{8, 8}, {9, 9}, {10, 10}});
    EXPECT_EQ(Tick(open, 7000, random).spot, (TilePlace{5, 5, 2})) << seed;
  }
  // Off the ground nothing starts: the same board under Classic rules, or without ground,
  // can no longer change.
  Pcg32 random(1);
  GameState classic = balancedGame(twoFullStacks(), {{8, 8}});
  classic.Rules = RuleSet::Classic;
  EXPECT_EQ(Tick(classic, 7000, random).outcome, TickOutcome::Lost);
  EXPECT_EQ(classic.End, GameEnd::LostStalled);
  GameState noGround = balancedGame(twoFullStacks());
  EXPECT_EQ(Tick(noGround, 7000, random).outcome, TickOutcome::Lost);
  EXPECT_EQ(noGround.End, GameEnd::LostStalled);
}

TEST(BalancedRules, NDropsWithoutANewLowLoseAndANewLowGivesThemBack) {
  Pcg32 random(4);
  Stacks row{{3, 10, 1, 7}, {12, 10, 1, 7}};
  for (int c = 1; c <= kColumns; ++c) row.emplace_back(c, 4, 1, 9);
  GameState state = balancedGame(row);
  // Pairs of every face in turn, so that the stacks keep taking tiles.
  for (int i = 0; i < kQueueLength; ++i) state.TileQueue[i] = static_cast<std::int8_t>(1 + i / 2);
  ASSERT_EQ(NoProgressLimit(2), 60);
  for (int drop = 1; drop < 60; ++drop) {
    ASSERT_EQ(Tick(state, 7000, random).outcome, TickOutcome::Dropped) << drop;
    ASSERT_EQ(DropsLeft(state), 60 - drop);
  }
  // Back down to 75 is no new low (the deal's 18 is).
  const auto pair = FindFreePair(state.Board);
  ASSERT_TRUE(pair);
  ClickCell(state, {pair->first.c, pair->first.r});
  ClickCell(state, {pair->second.c, pair->second.r});
  ASSERT_EQ(state.PieceCount, 75);
  EXPECT_EQ(DropsLeft(state), 1);
  EXPECT_EQ(state.LowestCount, 18);
  GameState classic = state;
  classic.Rules = RuleSet::Classic;
  Pcg32 same(5);
  EXPECT_EQ(Tick(classic, 7000, same).outcome, TickOutcome::Dropped) << "Classic has no such end";
  const TickResult last = Tick(state, 7000, random);
  EXPECT_EQ(last.outcome, TickOutcome::Lost);
  EXPECT_EQ(state.End, GameEnd::LostWithoutProgress);
  EXPECT_EQ(last.comment, "There is now 76 Pieces on the board. 420 Seconds elapsed.");
  EXPECT_EQ(NoProgressSentence(60), "No new low for 60 drops: you lost");
  EXPECT_EQ(BrokenInvariant(state), "");

  GameState low = balancedGame({{3, 10, 1, 7}, {12, 10, 1, 7}, {5, 5, 1, 9}});
  low.DropsSinceLow = 59;
  ClickCell(low, {3, 10});
  ClickCell(low, {12, 10});
  EXPECT_EQ(low.LowestCount, 1);
  EXPECT_EQ(DropsLeft(low), 60);
}

// Only the selected tile's stack could take the tile: holding it back counts as a drop.
TEST(BalancedRules, HoldingTheLastOpenStackCannotStopTheGame) {
  Pcg32 random(3);
  Stacks tiles = twoFullStacks();
  tiles.emplace_back(9, 9, 1, 12);
  tiles.emplace_back(9, 2, 1, 12);
  GameState state = balancedGame(tiles);
  state.Board(9, 2, 2) = 3;
  state.PieceCount = 13;
  ClickCell(state, {9, 9});
  state.DropsSinceLow = 58;
  EXPECT_EQ(Tick(state, 7000, random).outcome, TickOutcome::Nothing);
  EXPECT_EQ(DropsLeft(state), 1);
  EXPECT_EQ(Tick(state, 7000, random).outcome, TickOutcome::Lost);
  EXPECT_EQ(state.End, GameEnd::LostWithoutProgress);
  EXPECT_EQ(state.Board(9, 9, 2), 0) << "nothing fell on the held tile";
}

GameState playedBalancedGame() {
  GameState state;
  Pcg32 random(11);
  state.Rules = RuleSet::Balanced;
  state.LayoutFile = "/data/Layout/Big.slo";
  state.Difficulty = 3;
  // Two rows of eight stacks two high, one of them four high and one gone: 32 tiles.
  Layout layout;
  layout.tileCount = 32;
  for (int c = 1; c <= 8; ++c) layout.heights[c - 1][0] = layout.heights[c - 1][5] = 2;
  layout.heights[5][5] = 4;
  layout.heights[7][5] = 0;
  DealLayout(state, layout, random);
  for (int tick = 0; tick < 6; ++tick) Tick(state, 3500, random);
  state.Score = 91;
  return state;
}

TEST(BalancedRules, ASaveLoadsBackAsTheSameGameWithItsFacesQueueAndCounters) {
  TempDir dir;
  GameState state = playedBalancedGame();
  ASSERT_FALSE(state.Ended());
  ASSERT_GT(state.DropsSinceLow, 0);
  const std::string path = dir.path() + "b.sav";
  SavedGame snapshot = SnapshotOf(state);
  snapshot.balanced->gameNumber = 48213;
  WriteSavedGame(path, snapshot);
  GameState loaded;
  Pcg32 random(99);
  const SavedGame read = ReadSavedGame(path);
  ASSERT_TRUE(read.balanced);
  EXPECT_EQ(read.balanced->gameNumber, 48213u);
  LoadSavedGame(loaded, read, random);
  EXPECT_EQ(loaded.Rules, RuleSet::Balanced);
  EXPECT_TRUE(std::ranges::equal(loaded.Board.Cells(), state.Board.Cells()));
  EXPECT_EQ(loaded.TileQueue, state.TileQueue);
  EXPECT_EQ(loaded.Footprint, state.Footprint);
  for (const auto field :
       {&GameState::PieceCount, &GameState::MaxPieces, &GameState::KindCount,
        &GameState::LowestCount, &GameState::DropsSinceLow, &GameState::Score, &GameState::Seconds})
    EXPECT_EQ(loaded.*field, state.*field);
  EXPECT_EQ(BrokenInvariant(loaded), "");

  // What a reader of 17 lines sees: the same stacks and counters of a Classic game.
  ScrambledFileReader file(path);
  std::vector<std::string> lines;
  for (int i = 0; i < 17; ++i) lines.push_back(file.ReadLn());
  WriteScrambledLines(dir.path() + "c.sav", lines);
  const SavedGame classic = ReadSavedGame(dir.path() + "c.sav");
  EXPECT_FALSE(classic.balanced);
  EXPECT_EQ(classic.layout.heights, SnapshotOf(state).layout.heights);
  EXPECT_EQ(classic.score, 91);
  GameState asClassic;
  asClassic.Rules = RuleSet::Balanced;
  LoadSavedGame(asClassic, classic, random);
  EXPECT_EQ(asClassic.Rules, RuleSet::Classic) << "a Classic save plays as Classic";
}

TEST(BalancedRules, ADamagedBalancedPartIsRefusedNeverMisread) {
  TempDir dir;
  const std::string path = dir.path() + "b.sav";
  WriteSavedGame(path, SnapshotOf(playedBalancedGame()));
  std::vector<std::string> good;
  ScrambledFileReader file(path);
  while (!file.Eof()) good.push_back(file.ReadLn());
  ASSERT_EQ(good.size(), 32u);
  ASSERT_EQ(good[17], "Balanced");
  const auto with = [&](std::size_t line, const std::string& text) {
    auto lines = good;
    lines[line - 1] = text;
    return lines;
  };
  const auto plus = [&](const std::string& text) {
    auto lines = good;
    lines.push_back(text);
    return lines;
  };
  const std::string part = "The saved game " + path + " cannot be played: its Balanced part ";
  std::string wrongFace = good[19];
  wrongFace[0] = 'z';
  std::string wrongStack = good[19];
  wrongStack[4] = '1';
  const struct {
    const char* what;
    std::vector<std::string> lines;
    std::string message;
  } cases[] = {
      {"a face past the kinds", with(20, wrongFace), part + "has the face 'z' at column 1, row 1"},
      {"a stack other than the 17 lines'", with(20, wrongStack),
       part + "differs from the stack at column 1, row 1"},
      {"a short row", with(21, "12"), part + "row 2 is not 16 stacks of five faces"},
      {"drops past the limit", with(19, "20 50 40 25"),
       part + "has counters that do not fit its " + good[0] + " tiles"},
      {"text for a number", with(19, "20 50 x 1"),
       "The saved game " + path +
           " cannot be played: its lowest tile count is 'x', not a whole number"},
      {"a short queue", with(32, "123"), part + "has no queue of 30 faces"},
      {"a number out of range", plus("Game 0"),
       part + "has 'Game 0' where its game number belongs"},
      {"a line that is no number", plus("Gamer 12"),
       part + "has 'Gamer 12' where its game number belongs"},
  };
  for (const auto& test : cases) {
    WriteScrambledLines(path, test.lines);
    EXPECT_EQ(ErrorOf([&] { ReadSavedGame(path); }), test.message) << test.what;
  }
}

}  // namespace
