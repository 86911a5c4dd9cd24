/*
 * Tests the statistics rows keyed by layout, difficulty and rules. It covers merging game results
 * into them, writing rows as tab-separated lines and reading them back with damaged lines listed,
 * and the texts of the end message. It also covers RecordResults, which merges games into the file
 * under a lock. game builds one result with a default date and key, and played merges a list of
 * results in order, as successive games would.
 */
#include "rules/Statistics.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "runtime/Errors.h"
#include "support/Files.h"

namespace {

using Lines = std::vector<std::string>;

const StatsKey kArena{"Arena", 2, kClassicRules};

GameResult game(GameEnd end, std::int32_t score, std::int32_t seconds,
                const std::string& date = "2026-12-16", const StatsKey& key = kArena) {
  return {key, end, score, seconds, date};
}

std::vector<LayoutStats> played(const std::vector<GameResult>& results) {
  std::vector<LayoutStats> rows;
  for (const GameResult& result : results) MergeResult(rows, result);
  return rows;
}

// Joins the lines with CR LF and reads them from memory, so parsing is tested without a file.
StatsRead readLines(const Lines& lines) {
  std::string bytes;
  for (const auto& line : lines) bytes += line + "\r\n";
  auto file = runtime::TextFileReader::FromBytes(bytes);
  return ReadStatistics(file);
}

TEST(Statistics, MergingGamesKeepsEveryFigure) {
  // The first two games are wins, the third a loss, the fourth a win and the last two losses,
  // which gives a best run of 2 and a current run of 0.
  const auto rows = played(
      {game(GameEnd::Won, 1275, 400, "2026-12-14"), game(GameEnd::Won, 3040, 350, "2026-12-15"),
       game(GameEnd::LostAtLimit, 3900, 90, "2026-12-15"),
       game(GameEnd::Won, 800, 520, "2026-12-16"), game(GameEnd::LostStalled, 10, 30, "2026-12-16"),
       game(GameEnd::LostWithoutProgress, 20, 60, "2026-12-16")});
  ASSERT_EQ(rows.size(), 1u);
  const LayoutStats& row = rows[0];
  EXPECT_EQ(row.key, kArena);
  EXPECT_EQ(row.played, 6);
  EXPECT_EQ(row.won, 3);
  EXPECT_EQ(row.lostAtLimit, 1);
  EXPECT_EQ(row.lostStalled, 1);
  EXPECT_EQ(row.lostWithoutProgress, 1);
  // 3 wins out of 6 games make 50 percent.
  EXPECT_EQ(WinPercent(row), 50);
  EXPECT_EQ(row.bestScore, 3900) << "a lost game's score counts as well";
  EXPECT_EQ(row.bestWinSeconds, 350) << "a lost game's shorter time does not";
  EXPECT_EQ(row.currentRun, 0);
  EXPECT_EQ(row.bestRun, 2);
  // The date of the last game merged is kept.
  EXPECT_EQ(row.lastPlayed, "2026-12-16");
}

TEST(Statistics, RowsAreSortedByLayoutThenRulesThenDifficulty) {
  // The two Arena difficulty 3 classic results share one row, and balanced sorts before classic
  // for the same layout and difficulty.
  const auto rows = played({game(GameEnd::Won, 1, 1, "2026-12-16", {"Twin Spires", 1, "classic"}),
                            game(GameEnd::Won, 1, 1, "2026-12-16", {"Arena", 3, "classic"}),
                            game(GameEnd::Won, 1, 1, "2026-12-16", {"Arena", 1, "classic"}),
                            game(GameEnd::Won, 1, 1, "2026-12-16", {"Arena", 1, "balanced"}),
                            game(GameEnd::Won, 1, 1, "2026-12-16", {"Arena", 3, "classic"})});
  std::vector<StatsKey> keys;
  for (const auto& row : rows) keys.push_back(row.key);
  EXPECT_EQ(keys, (std::vector<StatsKey>{{"Arena", 1, "balanced"},
                                         {"Arena", 1, "classic"},
                                         {"Arena", 3, "classic"},
                                         {"Twin Spires", 1, "classic"}}));
  EXPECT_EQ(FindRow(rows, {"Arena", 3, "classic"})->played, 2);
  // A key that no game used has no row.
  EXPECT_EQ(FindRow(rows, {"Arena", 2, "classic"}), nullptr);
}

TEST(Statistics, LinesReadBackToTheSameRows) {
  // A name with tabs and letters beyond ASCII comes back as it went.
  const StatsKey odd{"Gärten\tder Stille 庭", 3, kClassicRules};
  // A negative score, and a key with its own date, must come back unchanged as well.
  const auto rows = played({game(GameEnd::Won, 3040, 350), game(GameEnd::LostAtLimit, -5, 9),
                            game(GameEnd::LostStalled, 12, 40, "2026-01-02", odd)});
  const StatsRead read = readLines(StatisticsLines(rows));
  EXPECT_EQ(read.rows, rows);
  EXPECT_TRUE(read.damaged.empty());
}

TEST(Statistics, DamagedLinesAreListedAndTheSoundOnesKept) {
  // StatisticsLines gives two lines for one row, and the row itself is the second, so good is the
  // line each case is built from.
  const Lines sound = StatisticsLines(played({game(GameEnd::Won, 3040, 350)}));
  const std::string good = sound[1];
  struct Case {
    const char* why;
    std::string line;
  };
  // Fields run difficulty, rules, played, won, three loss counts, best score, best win time,
  // current run, best run, date and layout. In "counts that do not add up", 2 games are played but
  // only 1 ended.
  const Case cases[] = {
      {"too few fields", "2\tclassic\t1\t1"},
      {"difficulty out of range", "4" + good.substr(1)},
      {"not a number", "2\tclassic\tone\t1\t0\t0\t0\t3040\t350\t1\t1\t2026-12-16\tArena"},
      {"counts that do not add up", "2\tclassic\t2\t1\t0\t0\t0\t3040\t350\t1\t1\t2026-12-16\tX"},
      {"a win time without a win", "2\tclassic\t1\t0\t1\t0\t0\t3040\t350\t0\t0\t2026-12-16\tX"},
      {"a run longer than the best", "2\tclassic\t1\t1\t0\t0\t0\t3040\t350\t1\t0\t2026-12-16\tX"},
      {"no date", "2\tclassic\t1\t1\t0\t0\t0\t3040\t350\t1\t1\tyesterday\tX"},
      {"no layout", "2\tclassic\t1\t1\t0\t0\t0\t3040\t350\t1\t1\t2026-12-16\t"},
      {"a second line for one key", good},
  };
  Lines lines = sound;
  for (const Case& c : cases) lines.push_back(c.line);
  const StatsRead read = readLines(lines);
  // The repeated sound line is listed as damaged rather than merged, so a single row with the
  // original best score stays.
  ASSERT_EQ(read.rows.size(), 1u);
  EXPECT_EQ(read.rows[0].bestScore, 3040);
  ASSERT_EQ(read.damaged.size(), std::size(cases));
  // The two sound lines come first, so case i sits on line i + 3.
  for (std::size_t i = 0; i < std::size(cases); ++i)
    EXPECT_EQ(read.damaged[i], "line " + std::to_string(i + 3) + ": " + cases[i].line)
        << cases[i].why;
}

TEST(Statistics, TextsOfTheEndMessage) {
  // Difficulty 2 is named Experienced in the text, and the score is grouped with a comma.
  EXPECT_EQ(BestScoreLine(played({game(GameEnd::Won, 3040, 350)})[0]),
            "Your best on Arena at Experienced: 3,040");
  const std::pair<std::int64_t, const char*> numbers[] = {
      {0, "0"}, {999, "999"}, {1000, "1,000"}, {-1275, "-1,275"}, {2147483647, "2,147,483,647"}};
  // A comma goes every three digits from the right, after any minus sign, up to the largest 32-bit
  // value.
  for (const auto& [value, text] : numbers) EXPECT_EQ(GroupedNumber(value), text);
  // The folder and the .slo ending are dropped.
  EXPECT_EQ(LayoutName("/data/Layout/Twin Spires.slo"), "Twin Spires");
  const std::pair<std::int32_t, const char*> times[] = {
      {0, "0:00"}, {59, "0:59"}, {350, "5:50"}, {3600, "1:00:00"}, {3723, "1:02:03"}};
  // Under an hour the time is minutes and seconds; from 3600 seconds on, hours come first, with
  // two-digit minutes.
  for (const auto& [seconds, text] : times) EXPECT_EQ(PlayTime(seconds), text);
  auto rows = played({game(GameEnd::Won, 3040, 350), game(GameEnd::Won, 1, 1),
                      game(GameEnd::LostAtLimit, 1, 1), game(GameEnd::LostStalled, 1, 1)});
  // The last of the four games was lost, so the current run is 0, while the first two wins make
  // the best run 2.
  EXPECT_EQ(RowDetail(rows[0]),
            "Arena at Experienced, Classic rules: lost 1 at the limit, 1 stalled, 0 without "
            "progress. Run of wins 0, best 2. Last played 2026-12-16.");
  // Line feed, byte 26 and CR each become a space while the tab stays, so the name fits one line
  // and byte 26 does not cut it short.
  EXPECT_EQ(LayoutName("Layout/a\nb\x1a\rc\td.slo"), "a b  c\td") << "one line, read whole";
  EXPECT_EQ(LayoutName(""), "(unnamed)");
}

// Both paths sit in one temporary folder per test, and the lock file has the name the score table
// tests use.
class RecordResultsTest : public ::testing::Test {
 protected:
  TempDir dir;
  const std::string path = dir.path() + "Statistics.txt";
  const std::string lock = dir.path() + "EditorGraphics.lock";
};

TEST_F(RecordResultsTest, EachGameIsMergedIntoTheFileAsItStands) {
  RecordResults(path, lock, {game(GameEnd::Won, 3040, 350)});
  // Another program's game, written meanwhile, stays.
  auto rows = ReadStatisticsFile(path).rows;
  // Merging a game into the rows read back and rewriting the file plays the part of another
  // program's record between the two calls.
  MergeResult(rows, game(GameEnd::LostAtLimit, 1275, 200));
  runtime::WriteLines(path, StatisticsLines(rows));
  const StatsRecorded recorded = RecordResults(path, lock, {game(GameEnd::LostStalled, 10, 5)});
  // RecordResults rereads the file, so the result holds all three games and not only the two this
  // test recorded.
  EXPECT_EQ(recorded.rows,
            played({game(GameEnd::Won, 3040, 350), game(GameEnd::LostAtLimit, 1275, 200),
                    game(GameEnd::LostStalled, 10, 5)}));
  EXPECT_EQ(ReadStatisticsFile(path).rows, recorded.rows);
  // Nothing is kept aside when the file reads cleanly.
  EXPECT_TRUE(recorded.keptAs.empty());
}

TEST_F(RecordResultsTest, ADamagedFileIsKeptAsideWholeAndItsSoundRowsCarriedOn) {
  const Lines sound = StatisticsLines(played({game(GameEnd::Won, 3040, 350)}));
  // The second pass finds Statistics.damaged.txt already there and must take the -2 name, leaving
  // the first copy alone.
  for (const int time : {1, 2}) {
    const std::string damaged =
        sound[0] + "\r\n" + sound[1] + "\r\ngarbage " + std::to_string(time) + "\r\n";
    WriteFileBytes(path, damaged);
    const StatsRecorded recorded = RecordResults(path, lock, {game(GameEnd::Won, 100, 300)});
    const std::string aside =
        dir.path() + (time == 1 ? "Statistics.damaged.txt" : "Statistics.damaged-2.txt");
    EXPECT_EQ(recorded.keptAs, aside);
    EXPECT_EQ(recorded.damaged, Lines{"line 3: garbage " + std::to_string(time)});
    EXPECT_EQ(ReadFileBytes(aside), damaged) << "an earlier copy is never written over";
    const auto rows = ReadStatisticsFile(path);
    EXPECT_TRUE(rows.damaged.empty());
    ASSERT_EQ(rows.rows.size(), 1u);
    // In each pass the sound row's win and the new one make 2 wins, and the new game's 300 seconds
    // beats 350.
    EXPECT_EQ(rows.rows[0].won, 2);
    EXPECT_EQ(rows.rows[0].bestWinSeconds, 300);
  }
}

TEST_F(RecordResultsTest, AFileThatCannotBeReadIsLeftAsItIs) {
  // A folder at the file's path cannot be read as a file, so recording fails with the I/O error
  // and the folder is neither removed nor kept aside.
  std::filesystem::create_directory(path);
  EXPECT_THROW(RecordResults(path, lock, {game(GameEnd::Won, 1, 1)}), runtime::InOutError);
  EXPECT_TRUE(std::filesystem::is_directory(path));
}

}  // namespace
