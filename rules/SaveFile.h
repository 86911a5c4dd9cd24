#pragma once
// The saved-game file: the 13 lines of a layout (tile count and stack heights), then the
// score, the path of the layout file the game was first dealt from, the difficulty and the
// seconds played; every line scrambled. A Balanced game adds its faces, queue and counters
// after those 17 lines, which stay as a Classic save's.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "rules/BalancedSave.h"
#include "rules/BoardGrid.h"
#include "rules/LayoutFile.h"

inline constexpr std::size_t kSaveNameLength = 30;

struct SavedGame {
  Layout layout;
  std::int32_t score = 0;
  std::string layoutFile;
  std::int8_t difficulty = 1;
  std::int32_t seconds = 0;
  // A Balanced game's own position; none for a Classic save.
  std::optional<BalancedPosition> balanced;
};

// The stack heights of a board, each the highest layer of its cell that holds a tile.
Layout LayoutOfBoard(const BoardGrid& board, std::int32_t pieceCount);

// Writes a new file and renames it over the old one, so a failed write never loses a save.
// A layout path that a scrambled line cannot carry (bytes 0xF5 and 0xFF, found only in
// paths that are not UTF-8) is refused before anything is written. A layout inside dataDir
// is written by its path relative to it, so that the save survives the folder's move.
void WriteSavedGame(const std::string& path, const SavedGame& game,
                    const std::string& dataDir = "");

// Reads and checks the whole file: 17 lines, a well-formed layout, numbers where numbers
// belong and a difficulty of 1 to 3, and a Balanced part that agrees with them where the
// 18th line marks one (other lines after the 17th are not looked at). Raises the run time's
// error, or one that names the file and what is wrong. The layout path comes back whole: a
// relative one is taken in dataDir, and an absolute one that names nothing any more (a save
// from before the folder moved) becomes the layout of the same name in dataDir's Layout
// folder, when there is one. A path with backslashes or a drive letter
// ("C:\Games\Layout\Arena.slo") that names nothing becomes its last part in that folder.
SavedGame ReadSavedGame(const std::string& path, const std::string& dataDir = "");
// The same from the stored bytes of such a file; path only names it in messages.
SavedGame ReadSavedGameBytes(std::string bytes, const std::string& path);

// Why a name cannot be a save's name (a path separator, a leading dot, a control character,
// more than 30 characters), or none when it can.
std::optional<std::string> SaveNameFault(std::string_view name);
