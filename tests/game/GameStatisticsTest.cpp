// Every ended game, won or lost, enters the statistics file; the end message names the best,
// and the statistics screen shows the rows from the Game menu and from the high-score table.
#include <gtest/gtest.h>

#include <filesystem>

#include "records/HighScoreWindow.h"
#include "records/StatisticsWindow.h"
#include "support/GameFixture.h"

namespace {

using platform::Key;

class GameStatistics : public GameFixture {
 protected:
  // 60 single tiles, loss limit 75.
  std::string RowsLayout(const std::string& name) {
    // Twelve rows of sixteen cells, the first four with fifteen 1s each: 4 × 15 = 60 tiles, the
    // count passed to WriteLayout.
    std::vector<std::string> rows(12, std::string(16, '0'));
    for (int r = 0; r < 4; ++r) rows[r] = "1111111111111110";
    return WriteLayout(name, 60, rows);
  }
  // The board cut down to one pair, taken.
  void Win(const std::string& layout, int difficulty) {
    StartGame(layout, difficulty);
    // Two tiles of kind 5 alone on the board, at columns 1 and 16 of row 1; taking them empties
    // the board, which is the win.
    SetBoard({{1, 1, 1, 5}, {16, 1, 1, 5}});
    ClickCell(1, 1);
    ClickCell(16, 1);
    ASSERT_EQ(game().State.End, GameEnd::Won);
  }
  void LoseAtTheLimit(const std::string& layout, int difficulty) {
    StartGame(layout, difficulty);
    // One below the limit, so the next tick brings the count to MaxPieces and ends the game as
    // LostAtLimit. Advancing the clock by exactly one Interval gives that one tick. The score is
    // set so the best named can be checked as 1,275.
    game().State.PieceCount = game().State.MaxPieces - 1;
    game().State.Score = 1275;
    t.app().AdvanceClock(game().PieceTimer.Interval());
    ASSERT_EQ(game().State.End, GameEnd::LostAtLimit);
  }
  // The message's Ok, and the table's name entry or Ok, back to the main menu.
  void Acknowledge() {
    // The panel's Ok is at window pixel 396,343. When the score earned a place, the name box is
    // visible and Enter confirms it before the table's Ok at 399,504.
    t.Click(396, 343);
    TFhighScores& table = *program.FhighScores;
    if (table.EDname.Visible()) t.Key(Key::Enter);
    t.Click(399, 504);
  }
  TFstatistics& statistics() { return *program.Fstatistics; }
  std::string file() const { return dir.path() + "Statistics.txt"; }
};

TEST_F(GameStatistics, AWinAndTwoLossesAreCountedAndTheBestIsNamed) {
  const std::string pair = RowsLayout("Pair.slo");
  Win(pair, 2);
  // The won score is read back rather than fixed, and GroupedNumber formats it as the caption
  // does.
  const std::int32_t won = game().State.Score;
  EXPECT_EQ(game().Lstanding.Caption(), "Your best on Pair at Experienced: " + GroupedNumber(won));
  Acknowledge();
  LoseAtTheLimit(pair, 2);
  EXPECT_EQ(game().Lsentence.Caption(), "You lost");
  // The win scored far less than 1,275, so the loss sets the best.
  EXPECT_EQ(game().Lstanding.Caption(), "Your best on Pair at Experienced: 1,275")
      << "a lost game's score is a best as well";
  Acknowledge();
  LoseAtTheLimit(pair, 3);
  EXPECT_EQ(game().Lstanding.Caption(), "Your best on Pair at Master: 1,275");

  // One row per layout, difficulty and rules: both Experienced games share row 0, and the Master
  // loss has its own row. bestRun 1 comes from the win; currentRun 0 because the loss after it
  // broke the run.
  const StatsRead onDisk = ReadStatisticsFile(file());
  ASSERT_EQ(onDisk.rows.size(), 2u);
  const LayoutStats& experienced = onDisk.rows[0];
  EXPECT_EQ(experienced.key, (StatsKey{"Pair", 2, kClassicRules}));
  EXPECT_EQ(experienced.played, 2);
  EXPECT_EQ(experienced.won, 1);
  EXPECT_EQ(experienced.lostAtLimit, 1);
  EXPECT_EQ(experienced.bestRun, 1);
  EXPECT_EQ(experienced.currentRun, 0);
  EXPECT_EQ(onDisk.rows[1].key.difficulty, 3);
  // No warning was raised, since every write succeeded on an undamaged file.
  EXPECT_TRUE(t.MessageTexts().empty());

  // From the high-score table, by its key: the last game's row is marked.
  t.Click(396, 343);
  // Ok after the Master loss brings up the table, and its 's' key opens the statistics over it.
  ASSERT_EQ(t.app().TopForm(), program.FhighScores);
  t.Letter('s');
  ASSERT_EQ(t.app().TopForm(), &statistics());
  // One win of two played gives 50%. The Master row has no win, so 0% and "-" in place of a time.
  EXPECT_EQ(statistics().GridStats.Rows(),
            (std::vector<StatisticsTable::Row>{
                {"Pair", "Experienced", "Classic", "2", "1", "1", "50%", "1,275",
                 PlayTime(experienced.bestWinSeconds.value_or(-1))},
                {"Pair", "Master", "Classic", "1", "0", "1", "0%", "1,275", "-"}}));
  // Row 1 is marked, the row of the game that ended last.
  EXPECT_EQ(statistics().GridStats.Marked(), 1);
  EXPECT_EQ(statistics().Ldetail.Caption(), RowDetail(onDisk.rows[1]));
  // The arrow keys and the mouse mark another row, and say more of it.
  t.Key(Key::Up);
  EXPECT_EQ(statistics().GridStats.Marked(), 0);
  EXPECT_EQ(statistics().Ldetail.Caption(), RowDetail(experienced));
  const platform::Point second = statistics().GridStats.WindowOrigin();
  // The point lies 2 × kRowHeight + 5 below the grid's origin, and the test expects it to mark row
  // 1.
  t.Click(second.x + 20, second.y + 2 * StatisticsTable::kRowHeight + 5);
  EXPECT_EQ(statistics().GridStats.Marked(), 1);
  t.Key(Key::Escape);
  EXPECT_EQ(t.app().TopForm(), program.FhighScores);
  // The picture button does the same, and Enter leaves as well.
  t.Click(669, 504);
  EXPECT_EQ(t.app().TopForm(), &statistics());
  t.Key(Key::Enter);
  EXPECT_EQ(t.app().TopForm(), program.FhighScores);
}

TEST_F(GameStatistics, TheGameMenuShowsThemOverThePausedGame) {
  Win(RowsLayout("Pair.slo"), 1);
  Acknowledge();
  StartGame(RowsLayout("Other.slo"), 1);
  // Game1Click opens the Game menu, which pauses the game, before Statistics1Click opens the
  // window.
  game().Game1Click();
  game().Statistics1Click();
  ASSERT_EQ(t.app().TopForm(), &statistics());
  EXPECT_EQ(statistics().GridStats.Count(), 1);
  // Only Pair has a row. Other.slo is running but has not ended, so Marked is -1.
  EXPECT_EQ(statistics().GridStats.Marked(), -1) << "no game of this layout has ended";
  t.Key(Key::Escape);
  EXPECT_EQ(t.app().TopForm(), &game());
  EXPECT_TRUE(game().State.Paused);
}

TEST_F(GameStatistics, WhileANameIsTypedTheKeyIsALetterOfIt) {
  Win(RowsLayout("Pair.slo"), 1);
  // A score of a million earns a place, so the table asks for a name. While the name box shows,
  // the statistics button is hidden and 's' is typed into the name.
  program.FhighScores->CompareScores(1000000);
  t.Click(396, 343);
  ASSERT_TRUE(program.FhighScores->EDname.Visible());
  EXPECT_FALSE(program.FhighScores->CMDstatistics.Visible());
  t.Letter('s');
  t.Type("s");
  EXPECT_EQ(t.app().TopForm(), program.FhighScores);
  t.Key(Key::Enter);
  EXPECT_TRUE(program.FhighScores->CMDstatistics.Visible());
}

TEST_F(GameStatistics, ADamagedFileIsReportedAndKeptAside) {
  // A line that does not parse as a statistics row. It is reported with its line number, the file
  // is copied byte for byte to Statistics.damaged.txt, and the win is then written as the file's
  // one row.
  const std::string damaged = "2\tclassic\tnonsense\r\n";
  WriteFileBytes(file(), damaged);
  Win(RowsLayout("Pair.slo"), 1);
  ASSERT_EQ(t.MessageTexts().size(), 1u);
  EXPECT_EQ(t.MessageTexts()[0],
            "Some lines of Statistics.txt were ignored:\nline 1: 2\tclassic\tnonsense\nThe file "
            "as it was is kept as Statistics.damaged.txt.");
  EXPECT_TRUE(game().MessageWaiting()) << "the game ended all the same";
  EXPECT_EQ(ReadFileBytes(dir.path() + "Statistics.damaged.txt"), damaged);
  EXPECT_EQ(ReadStatisticsFile(file()).rows.size(), 1u);
}

TEST_F(GameStatistics, AGameThatCannotBeWrittenIsKeptForTheNext) {
  // A directory in the file's place makes the write fail. Once it is removed, the next win writes
  // both games' figures, so won is 2.
  std::filesystem::create_directory(file());
  Win(RowsLayout("Pair.slo"), 1);
  ASSERT_EQ(t.MessageTexts().size(), 1u);
  EXPECT_TRUE(t.MessageTexts()[0].ends_with(". The figures of this game are kept for the next."))
      << t.MessageTexts()[0];
  // The best is still named, from the figures held in memory.
  EXPECT_EQ(game().Lstanding.Caption().rfind("Your best on Pair at Novice: ", 0), 0u);
  Acknowledge();
  std::filesystem::remove(file());
  Win(RowsLayout("Pair.slo"), 1);
  const StatsRead onDisk = ReadStatisticsFile(file());
  ASSERT_EQ(onDisk.rows.size(), 1u);
  EXPECT_EQ(onDisk.rows[0].won, 2);
}

}  // namespace
