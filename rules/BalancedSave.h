#pragma once
// What a saved Balanced game keeps after the 17 lines of every save, so that loading it gives
// back the same game: the faces of every stack, the queue and the counters.
#include <cstdint>
#include <string>
#include <vector>

#include "rules/BoardGrid.h"
#include "rules/Layout.h"
#include "rules/TileQueue.h"

class ScrambledFileReader;

struct BalancedPosition {
  BoardGrid board;
  QueueSlots queue{};
  // The cells the layout dealt to; new stacks start only there.
  CellSet footprint{};
  std::int32_t kindCount = 0;
  std::int32_t maxPieces = 0;
  std::int32_t lowestCount = 0;
  std::int32_t dropsSinceLow = 0;
  // The game's number; 0 where the game had none (one loaded from a Classic save).
  std::uint32_t gameNumber = 0;
};

// The line that follows the 17 and opens the Balanced part.
inline constexpr const char* kBalancedMark = "Balanced";

// The lines after the mark: the counters, 12 rows of 16 stacks of five faces (digits and
// letters, 0 for no tile, "-----" off the footprint), the queue, and "Game N" where the game
// has a number.
std::vector<std::string> BalancedLines(const BalancedPosition& position);
// Reads those lines and checks them against the stacks and difficulty of the 17 lines;
// refuses the save, naming path, where they disagree or are damaged.
BalancedPosition ReadBalancedLines(ScrambledFileReader& file, const Layout& stacks, int difficulty,
                                   const std::string& path);
