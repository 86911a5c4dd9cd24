#pragma once
// Players of three styles over the game state alone, at a pace of their own, for measuring
// how the rule sets reward playing well: a steady player takes the first free pair in
// reading order; a sensible one takes the pair that leaves the best board and, under Classic
// rules, waits rather than leave one stack of several tiles; a holding one plays steadily
// and keeps a selection on the last stack that could take the next tile whenever it can.
#include <string>
#include <vector>

#include "rules/GameState.h"

enum class Style { Steady, Sensible, Holding };

const char* StyleWord(Style style);

struct LayoutFile {
  std::string path;
  Layout layout;
};

// The layouts of the data folder, in the order of their paths.
std::vector<LayoutFile> ShippedLayouts();

// A game played to its end, or given up as unended after 240 minutes of play.
struct BotGame {
  GameEnd end = GameEnd::None;
  long ms = 0;  // of play
};

inline constexpr long kUnendedAfterMs = 240L * 60 * 1000;

// Deals the layout under the rules at the difficulty from the seed, then plays it, a move
// after each paceMs of play; the piece timer ticks as it would meanwhile.
BotGame PlayStyleGame(const LayoutFile& file, RuleSet rules, int difficulty, Style style,
                      int paceMs, std::uint64_t seed);
