#pragma once
// The player's statistics: one row of figures for each layout, difficulty and rule set,
// kept in a plain UTF-8 file of the data folder, one line a row. Each ended game is merged
// into the file as it stands on disk, under the high-score table's lock.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "rules/GameState.h"
#include "runtime/TextFile.h"

// The rule set a game was played by, as the file names it (RuleSetWord).
inline constexpr const char* kClassicRules = "classic";

struct StatsKey {
  // The layout's name: its file name without folder or extension ("Arena").
  std::string layout;
  int difficulty = 1;  // 1..3
  std::string rules = kClassicRules;
  auto operator<=>(const StatsKey&) const = default;
};

// One ended game.
struct GameResult {
  StatsKey key;
  GameEnd end = GameEnd::Won;
  std::int32_t score = 0;
  std::int32_t seconds = 0;
  // The day it ended, "YYYY-MM-DD".
  std::string date;
};

struct LayoutStats {
  StatsKey key;
  int played = 0;
  int won = 0;
  int lostAtLimit = 0;
  int lostStalled = 0;
  // Balanced's loss: too many drops since the tile count last reached a new low.
  int lostWithoutProgress = 0;
  std::int32_t bestScore = 0;
  // The shortest play time of a won game.
  std::optional<std::int32_t> bestWinSeconds;
  int currentRun = 0;
  int bestRun = 0;
  std::string lastPlayed;
  bool operator==(const LayoutStats&) const = default;
};

// The layout's name as a statistics key holds it: control characters other than tabs become
// blanks, so that the row stays one line.
std::string LayoutName(const std::string& layoutFile);
// The win share in whole percent, rounded down.
int WinPercent(const LayoutStats& row);

// Adds the game to its row, making the row when it is the first of its kind; rows stay
// sorted by layout, then rule set, then difficulty.
void MergeResult(std::vector<LayoutStats>& rows, const GameResult& result);
// The row of a key; null when no game of it was played.
const LayoutStats* FindRow(const std::vector<LayoutStats>& rows, const StatsKey& key);

struct StatsRead {
  std::vector<LayoutStats> rows;
  // The lines that could not be read, as "line N: text".
  std::vector<std::string> damaged;
};

// Every line is read on its own: a damaged one is listed and left out.
StatsRead ReadStatistics(runtime::TextFileReader& file);
// A missing file reads as no rows. Raises "I/O error %d" when it cannot be read.
StatsRead ReadStatisticsFile(const std::string& path);
std::vector<std::string> StatisticsLines(const std::vector<LayoutStats>& rows);

struct StatsRecorded {
  std::vector<LayoutStats> rows;
  std::vector<std::string> damaged;
  // Where a damaged file was kept, untouched; empty when the file was sound.
  std::string keptAs;
};

// Under the lock on lockPath: reads the file, merges the results and writes it back safely,
// so programs sharing the folder lose none of each other's games; a lock held for seconds is
// gone without (see runtime::UpdateUnderLock). A file with damaged lines
// is first kept aside under a name of its own beside it (never over another file) and its
// sound rows carried on. Raises the error of a lock, read or write that failed, the file then
// unchanged.
StatsRecorded RecordResults(const std::string& path, const std::string& lockPath,
                            const std::vector<GameResult>& results);

// "Your best on Arena at Experienced: 3,040".
std::string BestScoreLine(const LayoutStats& row);
// What the table does not show of a row: "Arena at Experienced, Classic rules: lost 1 at the
// limit, 1 stalled, 0 without progress. Run of wins 0, best 2. Last played 2026-12-16."
std::string RowDetail(const LayoutStats& row);
// A play time as "5:50" or "1:02:03".
std::string PlayTime(std::int32_t seconds);
// "Classic" for "classic".
std::string RuleSetName(const std::string& rules);
// "Novice", "Experienced" or "Master".
std::string DifficultyName(int difficulty);
// Digits grouped by thousands with commas: "3,040".
std::string GroupedNumber(std::int64_t value);
