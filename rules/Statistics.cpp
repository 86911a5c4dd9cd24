/*
 * Keeps per-game statistics in a tab-separated text file, one row for each layout, difficulty and
 * rule set. ReadStatistics parses and checks each row, and lists a damaged or duplicate line as
 * text. MergeResult folds a finished game into rows kept sorted by layout, rules and difficulty,
 * and StatisticsLines writes them back under a header. RecordResults reads, merges and writes
 * inside one lock turn. The remaining functions format rows and numbers for display.
 */
#include "rules/Statistics.h"

#include <algorithm>
#include <charconv>
#include <chrono>
#include <filesystem>
#include <string_view>
#include <tuple>

#include "runtime/Errors.h"
#include "runtime/FileLock.h"
#include "runtime/SetAside.h"

namespace {

constexpr char kHeader[] =
    "# difficulty, rules, played, won, lost at the limit, stalled, without progress, "
    "best score, best win seconds, current run, best run, last played, layout";
constexpr char kNone[] = "-";
// Fields before the layout's name, which takes the rest of the line and so may hold tabs.
constexpr std::size_t kFieldsBeforeLayout = 12;

template <typename Number>
std::optional<Number> number(std::string_view text) {
  Number value{};
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  // The whole text must be the number, so "12x" fails the end check, and empty text is refused.
  if (error != std::errc{} || end != text.data() + text.size() || text.empty()) return {};
  return value;
}

std::optional<int> count(std::string_view text) {
  const auto value = number<int>(text);
  if (!value || *value < 0) return {};
  return value;
}

bool isDate(std::string_view text) {
  // Only the YYYY-MM-DD shape is checked, not whether that month or day exists.
  if (text.size() != 10 || text[4] != '-' || text[7] != '-') return false;
  for (std::size_t i : {0, 1, 2, 3, 5, 6, 8, 9})
    if (text[i] < '0' || text[i] > '9') return false;
  return true;
}

bool isRuleSet(std::string_view text) {
  return !text.empty() &&
         std::all_of(text.begin(), text.end(), [](char c) { return c >= 'a' && c <= 'z'; });
}

std::vector<std::string_view> split(std::string_view line) {
  std::vector<std::string_view> fields;
  // At most twelve tabs split the line, and whatever follows, tabs included, is the thirteenth
  // field. A line with fewer tabs gives fewer fields and is refused.
  while (fields.size() < kFieldsBeforeLayout) {
    const auto tab = line.find('\t');
    if (tab == std::string_view::npos) break;
    fields.push_back(line.substr(0, tab));
    line.remove_prefix(tab + 1);
  }
  fields.push_back(line);
  return fields;
}

std::optional<LayoutStats> parseRow(std::string_view line) {
  const auto fields = split(line);
  if (fields.size() != kFieldsBeforeLayout + 1) return {};
  LayoutStats row;
  const auto difficulty = number<int>(fields[0]);
  const auto played = count(fields[2]), won = count(fields[3]), atLimit = count(fields[4]),
             stalled = count(fields[5]), noProgress = count(fields[6]);
  const auto best = number<std::int32_t>(fields[7]);
  const auto run = count(fields[9]), bestRun = count(fields[10]);
  if (!difficulty || *difficulty < 1 || *difficulty > 3 || !isRuleSet(fields[1]) || !played ||
      !won || !atLimit || !stalled || !noProgress || !best || !run || !bestRun ||
      !isDate(fields[11]) || fields[12].empty())
    return {};
  row.key = {std::string(fields[12]), *difficulty, std::string(fields[1])};
  row.played = *played;
  row.won = *won;
  row.lostAtLimit = *atLimit;
  row.lostStalled = *stalled;
  row.lostWithoutProgress = *noProgress;
  row.bestScore = *best;
  // "-" is the only text that stands for no win time; any other must be a non-negative count.
  if (fields[8] != kNone) {
    const auto seconds = count(fields[8]);
    if (!seconds) return {};
    row.bestWinSeconds = *seconds;
  }
  row.currentRun = *run;
  row.bestRun = *bestRun;
  row.lastPlayed = std::string(fields[11]);
  // Figures that contradict each other are as damaged as figures that do not read.
  const long long sum =
      static_cast<long long>(row.won) + row.lostAtLimit + row.lostStalled + row.lostWithoutProgress;
  // A win time must exist exactly when there is a win, the current run can never exceed the best
  // run, and the best run can never exceed the wins.
  if (row.played == 0 || sum != row.played || row.currentRun > row.bestRun ||
      row.bestRun > row.won || row.bestWinSeconds.has_value() != (row.won > 0))
    return {};
  return row;
}

std::string rowLine(const LayoutStats& row) {
  std::string line;
  const auto add = [&line](const std::string& field) { line += field + '\t'; };
  add(std::to_string(row.key.difficulty));
  add(row.key.rules);
  for (const int figure :
       {row.played, row.won, row.lostAtLimit, row.lostStalled, row.lostWithoutProgress})
    add(std::to_string(figure));
  add(std::to_string(row.bestScore));
  add(row.bestWinSeconds ? std::to_string(*row.bestWinSeconds) : kNone);
  add(std::to_string(row.currentRun));
  add(std::to_string(row.bestRun));
  add(row.lastPlayed);
  // The layout goes last with no tab after it, as split expects.
  return line + row.key.layout;
}

auto sortKey(const StatsKey& key) {
  return std::tie(key.layout, key.rules, key.difficulty);
}

bool rowBefore(const LayoutStats& a, const LayoutStats& b) {
  return sortKey(a.key) < sortKey(b.key);
}

// Statistics.damaged.txt, Statistics.damaged-2.txt, ...: still a text file by its name.
std::string damagedName(const std::string& path, int number) {
  // For Statistics.txt, number 1 gives Statistics.damaged.txt and number 2 gives
  // Statistics.damaged-2.txt, in the same folder.
  const std::filesystem::path file(path);
  return (file.parent_path() / file.stem()).string() + ".damaged" +
         (number == 1 ? "" : "-" + std::to_string(number)) + file.extension().string();
}

}  // namespace

std::string LayoutName(const std::string& layoutFile) {
  std::string name = std::filesystem::path(layoutFile).stem().string();
  // A line break would split the row's line in two, and byte 26 would end the file there.
  std::replace_if(
      name.begin(), name.end(), [](char c) { return c >= 0 && c < ' ' && c != '\t'; }, ' ');
  // A row without a name would not read back.
  return name.empty() ? "(unnamed)" : name;
}

int WinPercent(const LayoutStats& row) {
  // The result truncates, so 2 wins in 3 games give 66.
  return row.played == 0 ? 0 : static_cast<int>(100LL * row.won / row.played);
}

void MergeResult(std::vector<LayoutStats>& rows, const GameResult& result) {
  // lower_bound needs rows sorted by sortKey, as ReadStatistics and this insertion leave them.
  auto at = std::lower_bound(
      rows.begin(), rows.end(), result.key,
      [&](const LayoutStats& row, const StatsKey& key) { return sortKey(row.key) < sortKey(key); });
  if (at == rows.end() || at->key != result.key) {
    at = rows.insert(at, LayoutStats{});
    at->key = result.key;
    // A new row's best score starts at this game's score, so a negative score is not beaten by a
    // default of 0.
    at->bestScore = result.score;
  }
  LayoutStats& row = *at;
  ++row.played;
  row.bestScore = std::max(row.bestScore, result.score);
  row.lastPlayed = result.date;
  switch (result.end) {
    case GameEnd::Won:
      ++row.won;
      row.bestWinSeconds = std::min(row.bestWinSeconds.value_or(result.seconds), result.seconds);
      // The run is counted before it is compared, so a win that makes the current run 3 lifts
      // bestRun to at least 3. The return skips the reset below.
      row.bestRun = std::max(row.bestRun, ++row.currentRun);
      return;
    case GameEnd::LostAtLimit:
      ++row.lostAtLimit;
      break;
    case GameEnd::LostWithoutProgress:
      ++row.lostWithoutProgress;
      break;
    // A game with no recorded end counts as stalled.
    case GameEnd::LostStalled:
    case GameEnd::None:
      ++row.lostStalled;
      break;
  }
  row.currentRun = 0;
}

const LayoutStats* FindRow(const std::vector<LayoutStats>& rows, const StatsKey& key) {
  // A linear search, since ReadStatistics calls this before the rows are sorted.
  const auto at = std::find_if(rows.begin(), rows.end(),
                               [&key](const LayoutStats& row) { return row.key == key; });
  return at == rows.end() ? nullptr : &*at;
}

StatsRead ReadStatistics(runtime::TextFileReader& file) {
  StatsRead read;
  for (int number = 1; !file.Eof(); ++number) {
    const std::string line = file.ReadLn();
    if (line.empty() || line.front() == '#') continue;
    const auto row = parseRow(line);
    // A row whose key was already read counts as damaged, and the first one is kept.
    if (row && !FindRow(read.rows, row->key))
      read.rows.push_back(*row);
    else
      read.damaged.push_back("line " + std::to_string(number) + ": " + line);
  }
  std::sort(read.rows.begin(), read.rows.end(), rowBefore);
  return read;
}

StatsRead ReadStatisticsFile(const std::string& path) {
  try {
    runtime::TextFileReader file(path);
    return ReadStatistics(file);
  } catch (const runtime::InOutError& error) {
    // A missing file reads as an empty table; any other read error goes on.
    if (error.code() == runtime::kFileNotFound) return {};
    throw;
  }
}

std::vector<std::string> StatisticsLines(const std::vector<LayoutStats>& rows) {
  std::vector<std::string> lines{kHeader};
  for (const LayoutStats& row : rows) lines.push_back(rowLine(row));
  return lines;
}

StatsRecorded RecordResults(const std::string& path, const std::string& lockPath,
                            const std::vector<GameResult>& results) {
  StatsRecorded recorded;
  // A lock held for seconds belongs to a program that has stopped: the games go in regardless.
  runtime::UpdateUnderLock(lockPath, std::chrono::milliseconds(2000), true, [&] {
    StatsRead read = ReadStatisticsFile(path);
    recorded = {std::move(read.rows), std::move(read.damaged), {}};
    // The old file is kept aside before it is rewritten, so damaged lines, which the rewrite
    // drops, survive in the kept copy.
    if (!recorded.damaged.empty())
      recorded.keptAs = runtime::KeepAside(path, [&](int n) { return damagedName(path, n); });
    for (const GameResult& result : results) MergeResult(recorded.rows, result);
    runtime::WriteLines(path, StatisticsLines(recorded.rows));
  });
  return recorded;
}

std::string BestScoreLine(const LayoutStats& row) {
  return "Your best on " + row.key.layout + " at " + DifficultyName(row.key.difficulty) + ": " +
         GroupedNumber(row.bestScore);
}

std::string RowDetail(const LayoutStats& row) {
  return row.key.layout + " at " + DifficultyName(row.key.difficulty) + ", " +
         RuleSetName(row.key.rules) + " rules: lost " + std::to_string(row.lostAtLimit) +
         " at the limit, " + std::to_string(row.lostStalled) + " stalled, " +
         std::to_string(row.lostWithoutProgress) + " without progress. Run of wins " +
         std::to_string(row.currentRun) + ", best " + std::to_string(row.bestRun) +
         ". Last played " + row.lastPlayed + ".";
}

std::string PlayTime(std::int32_t seconds) {
  const auto twoDigits = [](int n) { return (n < 10 ? "0" : "") + std::to_string(n); };
  // For example, 3725 seconds give 1:02:05, and 65 seconds give 1:05, with unpadded minutes when
  // there are no hours.
  const int hours = seconds / 3600, minutes = seconds / 60 % 60;
  const std::string rest = twoDigits(seconds % 60);
  if (hours == 0) return std::to_string(minutes) + ":" + rest;
  return std::to_string(hours) + ":" + twoDigits(minutes) + ":" + rest;
}

std::string RuleSetName(const std::string& rules) {
  std::string name = rules;
  // Shifts a lowercase first letter to uppercase, so "balanced" becomes "Balanced".
  if (!name.empty()) name[0] = static_cast<char>(name[0] - 'a' + 'A');
  return name;
}

std::string DifficultyName(int difficulty) {
  static const char* const names[] = {"Novice", "Experienced", "Master"};
  // Outside 1 to 3, the number itself is shown.
  return difficulty >= 1 && difficulty <= 3 ? names[difficulty - 1] : std::to_string(difficulty);
}

std::string GroupedNumber(std::int64_t value) {
  const std::uint64_t magnitude =
      value < 0 ? 0 - static_cast<std::uint64_t>(value) : static_cast<std::uint64_t>(value);
  const std::string digits = std::to_string(magnitude);
  std::string grouped;
  for (std::size_t i = 0; i < digits.size(); ++i) {
    // A comma goes before each digit that has a multiple of three digits from it to the end, so
    // 1234567 gives 1,234,567.
    if (i > 0 && (digits.size() - i) % 3 == 0) grouped += ',';
    grouped += digits[i];
  }
  return value < 0 ? "-" + grouped : grouped;
}
