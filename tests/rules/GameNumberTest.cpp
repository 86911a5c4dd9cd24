/*
 * Checks that a game number fixes the whole game. The generator from GeneratorOfGame deals the
 * Arena layout and drives each tick, so equal numbers replay equal boards and queues. Also checks
 * the range of drawn numbers and which typed texts parse.
 */
#include "rules/GameNumber.h"

#include <gtest/gtest.h>

#include "rules/GameState.h"
#include "rules/LayoutFile.h"

namespace {

const std::string kArena = std::string(QUORVEL_SOURCE_DIR) + "/data/Layout/Arena.slo";

// A game dealt by its number, then ticked ten times: its board and queue after each step.
std::vector<std::string> playedByNumber(std::uint32_t number, int difficulty) {
  GameState state;
  state.Difficulty = static_cast<std::int8_t>(difficulty);
  Pcg32 random = GeneratorOfGame(number);
  DealLayout(state, ReadLayout(kArena), random);
  std::vector<std::string> steps;
  const auto snapshot = [&] {
    // Each board layer and queue slot becomes one letter, 'A' plus its kind, so two runs can be
    // compared as strings.
    std::string tiles;
    for (int c = 1; c <= kColumns; ++c)
      for (int r = 1; r <= kRows; ++r)
        for (int l = 1; l <= kLayers; ++l) tiles += static_cast<char>('A' + state.Board(c, r, l));
    for (const auto kind : state.TileQueue) tiles += static_cast<char>('A' + kind);
    steps.push_back(tiles);
  };
  snapshot();
  for (int tick = 0; tick < 10; ++tick) {
    // The same generator drives the drops, so the ticks must replay too.
    Tick(state, PieceInterval(difficulty), random);
    snapshot();
  }
  return steps;
}

TEST(GameNumber, TheSameNumberDealsTheSameBoardAndDropsTheSameTiles) {
  EXPECT_EQ(playedByNumber(48213, 2), playedByNumber(48213, 2));
  // Neighbouring numbers must already differ in the deal itself.
  EXPECT_NE(playedByNumber(48213, 2).front(), playedByNumber(48214, 2).front());
}

TEST(GameNumber, NumbersDrawnStayInRange) {
  Pcg32 numbers(7);
  for (int i = 0; i < 10000; ++i) {
    const std::uint32_t number = DrawGameNumber(numbers);
    ASSERT_GE(number, kFirstGameNumber);
    ASSERT_LE(number, kLastGameNumber);
  }
}

TEST(GameNumber, TypedNumbers) {
  // Accepted: 1 to 99999, with surrounding spaces. Refused: zero, six digits, empty or blank text,
  // letters, signs, inner spaces and overflow.
  const std::pair<const char*, std::optional<std::uint32_t>> cases[] = {
      {"48213", 48213},
      {" 7 ", 7},
      {"1", 1},
      {"99999", 99999},
      {"0", std::nullopt},
      {"100000", std::nullopt},
      {"", std::nullopt},
      {"  ", std::nullopt},
      {"12a", std::nullopt},
      {"-5", std::nullopt},
      {"4 8", std::nullopt},
      {"99999999999999999999", std::nullopt}};
  for (const auto& [text, number] : cases) EXPECT_EQ(ParseGameNumber(text), number) << text;
}

}  // namespace
