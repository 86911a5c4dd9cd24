// The statistics of ended games: each merged into the file as it ends, and the player's best
// told under the end message.
#include <chrono>
#include <ctime>
#include <filesystem>

#include "game/GameWindow.h"
#include "rules/DataFolder.h"
#include "rules/RuleSet.h"
#include "rules/Settings.h"
#include "runtime/Errors.h"
#include "services/DataModule.h"

namespace {
// The local date as year, month and day; 16 bytes hold its ten characters and the terminating
// null.
std::string today() {
  const std::time_t now = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
  std::tm local{};
  localtime_r(&now, &local);
  char date[16];
  std::strftime(date, sizeof date, "%Y-%m-%d", &local);
  return date;
}

// Only the last part of the path, so that messages name the file without its folders.
std::string fileName(const std::string& path) {
  return std::filesystem::path(path).filename().string();
}
}  // namespace

StatsKey TFgame::StatisticsKey() const {
  return {LayoutName(State.LayoutFile), State.Difficulty, RuleSetWord(State.Rules)};
}

// This game joins the queue of unwritten games first, so that a failed write keeps it with any
// earlier ones. A successful write empties the queue and takes the file's rows as the shown
// statistics. On failure the game is merged into the shown statistics only, so the player's best
// still counts it.
void TFgame::recordStatistics() {
  const StatsKey key = StatisticsKey();
  unrecorded_.push_back({key, State.End, State.Score, State.Seconds, today()});
  const std::string path = StatisticsFile(data_.DataDir);
  std::string trouble;
  try {
    StatsRecorded recorded = RecordResults(path, HighScoreLockFile(data_.DataDir), unrecorded_);
    unrecorded_.clear();
    statistics_ = std::move(recorded.rows);
    if (!recorded.damaged.empty())
      trouble = IgnoredLinesMessage(fileName(path), recorded.damaged) +
                "\nThe file as it was is kept as " + fileName(recorded.keptAs);
  } catch (const runtime::RuntimeError& error) {
    MergeResult(statistics_, unrecorded_.back());
    trouble = std::string(error.what()) + ". The figures of this game are kept for the next";
  }
  // Set before any error is thrown, so the standing line shows this game even when the file could
  // not be written.
  Lstanding.SetCaption(BestScoreLine(*FindRow(statistics_, key)));
  if (!trouble.empty()) throw runtime::RuntimeError(trouble);
}

// Writes the queued games without touching the shown statistics; on failure they stay queued and
// the message counts them.
void TFgame::recordUnrecorded() {
  if (unrecorded_.empty()) return;
  try {
    RecordResults(StatisticsFile(data_.DataDir), HighScoreLockFile(data_.DataDir), unrecorded_);
    unrecorded_.clear();
  } catch (const runtime::RuntimeError& error) {
    throw runtime::RuntimeError(std::string(error.what()) + ". The figures of " +
                                std::to_string(unrecorded_.size()) + " games were not kept");
  }
}
