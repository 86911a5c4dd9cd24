/*
 * Keeps the ten-place high-score table. Scores are placed by FindPlace and InsertScore, mended by
 * RebuildScoreLists, and merged into the shared file by RecordEntries under a lock. ScoreTable
 * holds base_ as the file last held it and places_ as shown, with this run's unsaved entries.
 * Offer and Name change places_ and unsaved_, and Record replaces both tables with the one
 * actually written. Offer before Open raises the list error, since places_ stays empty until Open
 * fills it.
 */
#include "rules/ScoreTable.h"

#include <algorithm>
#include <filesystem>
#include <functional>
#include <utility>

#include "rules/ScrambledLines.h"
#include "runtime/Convert.h"
#include "runtime/FileLock.h"
#include "runtime/SetAside.h"
#include "runtime/Utf8.h"

namespace {
// The index is checked before converting, so a short list raises the list error instead of reading
// past its end.
std::int32_t scoreAt(const std::vector<std::string>& scores, int index) {
  if (index >= static_cast<int>(scores.size())) throw runtime::ListError(index);
  return runtime::StrToInt(scores[index]);
}

// Best first, places of equal score in their old order, so that FindPlace finds every
// later offer's place.
void sortByScore(ScoreLists& table) {
  // Pairs each score with its old index, and stable_sort keeps equal scores in index order: scores
  // 5, 9, 5 come out as 9 (index 1), 5 (index 0), 5 (index 2). It needs ten well-formed scores,
  // which RebuildScoreLists gives it.
  std::vector<std::pair<std::int32_t, int>> order;
  for (int i = 0; i < kPlaces; ++i) order.emplace_back(runtime::StrToInt(table.scores[i]), i);
  std::ranges::stable_sort(order, std::greater{}, &std::pair<std::int32_t, int>::first);
  ScoreLists sorted;
  for (const auto& [score, from] : order) {
    sorted.names.push_back(std::move(table.names[from]));
    sorted.scores.push_back(std::move(table.scores[from]));
  }
  table = std::move(sorted);
}
}  // namespace

ScoreLists ReadScoreFile(const std::string& path) {
  ScrambledFileReader file(path);
  return ReadScoreFile(file);
}

ScoreLists ReadScoreFile(ScrambledFileReader& file) {
  ScoreLists table;
  for (int place = 0; place < kPlaces; ++place) {
    // A table of an older program holds its names in Windows-1252; they are written back
    // as UTF-8 with the rest of the table.
    table.names.push_back(runtime::Utf8FromUtf8OrWindows1252(file.ReadLn()));
    table.scores.push_back(file.ReadLn());
  }
  return table;
}

void WriteScoreFile(const std::string& path, const ScoreLists& table) {
  std::vector<std::string> lines;
  for (int place = 0; place < kPlaces; ++place) {
    lines.push_back(table.names.at(place));
    lines.push_back(table.scores.at(place));
  }
  WriteScrambledLines(path, lines);
}

std::optional<runtime::ConvertError> RebuildScoreLists(ScoreLists& table) {
  // Taken before the resize, which pads short lists with empty names and score texts.
  const bool missingPlaces = table.names.size() < kPlaces || table.scores.size() < kPlaces;
  table.names.resize(kPlaces);
  table.scores.resize(kPlaces);
  std::optional<runtime::ConvertError> firstError;
  for (std::string& score : table.scores) {
    try {
      score = runtime::IntToStr(runtime::StrToInt(score));
    } catch (const runtime::ConvertError& error) {
      if (!firstError) firstError = error;
      // Not `score = "0"`: GCC 12 at -O3 takes that for an overlapping copy (a false
      // -Wrestrict, its bug 105329).
      score = runtime::IntToStr(0);
    }
  }
  // A well-formed table keeps the order it was read in; only a mended one is sorted again.
  if (firstError || missingPlaces) sortByScore(table);
  return firstError;
}

std::optional<int> FindPlace(const std::vector<std::string>& scores, std::int32_t score) {
  // Place 10 is checked first, so a short list raises before anything else, and once it passes,
  // the walk stops at index 9 at the latest. Ties go above: with scores 100, 80, 80, an offer of
  // 80 gets index 1.
  if (scoreAt(scores, kPlaces - 1) > score) return std::nullopt;
  int place = 0;
  while (place < kPlaces - 1 && scoreAt(scores, place) > score) ++place;
  return place;
}

void InsertScore(ScoreLists& table, int place, std::int32_t score) {
  // The loop walks up from index 8, so each entry is copied down before the one above overwrites
  // it, and the entry at index 9 falls off. For place 9 the loop does nothing.
  for (int j = kPlaces - 2; j >= place; --j) {
    table.scores.at(j + 1) = table.scores.at(j);
    table.names.at(j + 1) = table.names.at(j);
  }
  table.scores.at(place) = runtime::IntToStr(score);
  table.names.at(place) = "";
}

std::vector<int> MergeEntries(ScoreLists& table, const std::vector<ScoreEntry>& entries) {
  std::vector<int> places;
  for (const ScoreEntry& entry : entries) {
    const auto place = FindPlace(table.scores, entry.score);
    // The entries merged before move down with the places below this one.
    for (int& earlier : places)
      if (place && earlier >= *place) earlier = earlier + 1 < kPlaces ? earlier + 1 : -1;
    // An earlier entry pushed past index 9 becomes -1, and then stays -1, since no place is below
    // zero. For example, an earlier entry at 9 with a new one at 3 ends at -1.
    places.push_back(place.value_or(-1));
    if (!place) continue;
    InsertScore(table, *place, entry.score);
    table.names[*place] = entry.name;
  }
  return places;
}

std::optional<RecordedTable> RecordEntries(const std::string& path, const std::string& lockPath,
                                           const std::vector<ScoreEntry>& entries,
                                           const ScoreLists& base, LockWait lock) {
  RecordedTable recorded;
  const auto turn = runtime::UpdateUnderLock(lockPath, lock.wait, lock.evenIfBusy, [&] {
    try {
      // A score that is not a number is mended here, not raised, so only a read failure reaches
      // the catch.
      recorded.table = ReadScoreFile(path);
      RebuildScoreLists(recorded.table);
    } catch (const runtime::InOutError& error) {
      std::error_code ignored;
      // symlink_status counts a link with a missing target as existing too. A missing file keeps
      // nothing aside and leaves keptAside empty.
      if (std::filesystem::exists(std::filesystem::symlink_status(path, ignored)))
        recorded.keptAside =
            std::string(error.what()) + ". It is kept as " +
            runtime::KeepAside(path, [&](int n) { return runtime::UnreadableName(path, n); }) +
            ", and the table is written anew";
      recorded.table = base;
    }
    recorded.entryPlaces = MergeEntries(recorded.table, entries);
    WriteScoreFile(path, recorded.table);
  });
  if (turn == runtime::LockedTurn::Busy) return std::nullopt;
  return recorded;
}

std::exception_ptr ScoreTable::Open(const std::string& path) {
  ScoreLists table;
  std::exception_ptr unreadable;
  try {
    table = ReadScoreFile(path);
  } catch (const runtime::InOutError&) {
    unreadable = std::current_exception();
  }
  // This also runs after a failed read, turning the empty table into ten places so later offers
  // can be placed.
  const auto badScore = RebuildScoreLists(table);
  places_ = base_ = std::move(table);
  unsaved_.clear();
  marked_ = newEntry_ = -1;
  rebuilt_ = unreadable || badScore;
  if (unreadable) return unreadable;
  return badScore ? std::make_exception_ptr(*badScore) : nullptr;
}

bool ScoreTable::Offer(std::int32_t score) {
  const auto place = FindPlace(places_.scores, score);
  if (!place) return false;
  InsertScore(places_, *place, score);
  unsaved_.push_back({"", score});
  newPlace_ = marked_ = *place;
  newEntry_ = static_cast<int>(unsaved_.size()) - 1;
  return true;
}

void ScoreTable::Name(const std::string& name) {
  std::string& placed = places_.names.at(newPlace_);
  // A place that already holds a name keeps it, and the entry then copies that name, so the two
  // agree.
  if (placed.empty()) placed = name;
  if (newEntry_ >= 0) unsaved_[newEntry_].name = placed;
}

ScoreTable::Outcome ScoreTable::Record(const std::string& path, const std::string& lockPath,
                                       LockWait lock) {
  auto recorded = RecordEntries(path, lockPath, unsaved_, base_, lock);
  // With a busy lock or an exception nothing here changes, so unsaved_ waits for the next try.
  if (!recorded) return {};
  // What other programs on this folder entered shows too.
  places_ = base_ = std::move(recorded->table);
  // The mark follows the newest entry to the place the merge gave it. That place is -1 when
  // entries from other programs pushed it off the table.
  marked_ = newEntry_ >= 0 && marked_ >= 0 ? recorded->entryPlaces[newEntry_] : -1;
  unsaved_.clear();
  newEntry_ = -1;
  rebuilt_ = false;
  return {true, std::move(recorded->keptAside)};
}
