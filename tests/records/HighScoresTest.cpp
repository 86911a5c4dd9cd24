/*
 * Each test starts from a ten-entry score file in a temporary folder and runs the program's data
 * module and high-score window on a test application. It drives them by key, click and clock, then
 * checks the lists, the messages shown and the file. CompareScores opens a row for a new entry,
 * which is named in EDname. Enter writes the name to the file at once, and the end of a run writes
 * again. Failing writes come from the global write fault hook and another program's lock from
 * LockHolder; both must be cleared for later tests.
 */
#include "records/HighScoreWindow.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <memory>

#include "rules/ScoreTable.h"
#include "rules/ScrambledLines.h"
#include "runtime/TextFile.h"
#include "services/DataModule.h"
#include "shell/Program.h"
#include "support/Golden.h"
#include "support/TestApp.h"

namespace {

using platform::Key;
using Texts = std::vector<std::string>;

class HighScoresTest : public ::testing::Test {
 protected:
  // Every test begins from the same file: names p1 to p10 with scores 100 down to 10.
  void SetUp() override { WriteScoreFile(file(), tenToHundred()); }

  static ScoreLists tenToHundred() {
    ScoreLists table;
    for (int place = 1; place <= kPlaces; ++place) {
      // Appended: GCC 12 at -O3 takes "p" + std::to_string(...) for an overlapping copy (a
      // false -Wrestrict, its bug 105329).
      table.names.push_back(std::string("p").append(std::to_string(place)));
      // Place 1 gets 110 - 10 = 100 and place 10 gets 10, so 9 enters nowhere and 95 lands at
      // index 1.
      table.scores.push_back(std::to_string(110 - 10 * place));
    }
    return table;
  }
  std::string file() const { return dir.path() + "EditorGraphics.dat"; }

  // A run of the program with the data module and the table, as start-up creates them.
  void startRun() {
    t = std::make_unique<TestApp>();
    // Emptied so a second run in one test holds no pointers into the last run's application.
    program = {};
    startTable(*t, program);
  }
  // The data module is created first because the window is built on it; Start comes only once both
  // exist.
  static TFhighScores& startTable(TestApp& app, Program& run) {
    run.DataEvents = &app.app().Create<TDataEvents>();
    run.FhighScores = &app.app().Create<TFhighScores>(*run.DataEvents);
    app.app().Start();
    return *run.FhighScores;
  }
  static void endRun(TestApp& app) {
    app.app().Halt();
    // After Halt, one dispatched Expose event is what must bring the application to Destroyed; the
    // assertion stops the test if it does not.
    app.app().Dispatch({.type = platform::EventType::Expose});
    ASSERT_TRUE(app.app().Destroyed());
  }
  void endRun() { endRun(*t); }
  // Backspace clears the whole offered name (the emptied case below gives NoName), so only the
  // typed name is entered.
  static void win(TestApp& app, TFhighScores& table, std::int32_t score, const std::string& name) {
    table.CompareScores(score);
    app.Key(Key::Backspace);
    app.Type(name);
    app.Key(Key::Enter);
  }
  TFhighScores& table() { return *program.FhighScores; }
  // Ok is hidden while a name is typed, so a visible edit with a hidden Ok means naming.
  bool naming() { return table().EDname.Visible() && !table().CMDok.Visible(); }

  TempDir dir;
  std::unique_ptr<TestApp> t;
  Program program;
};

TEST_F(HighScoresTest, ShowsTheFileInThreeAlignedDisabledLists) {
  startRun();
  EXPECT_EQ(table().ListPlaces.Items(),
            (Texts{"1.", "2.", "3.", "4.", "5.", "6.", "7.", "8.", "9.", "10."}));
  EXPECT_EQ(table().ListNames.Items(), tenToHundred().names);
  EXPECT_EQ(table().ListScores.Items(), tenToHundred().scores);
  for (const platform::ListBox* list :
       {&table().ListPlaces, &table().ListNames, &table().ListScores}) {
    EXPECT_FALSE(list->Enabled());
    EXPECT_EQ(list->ItemHeight(), 20);
    EXPECT_EQ(list->Bounds().y, 192);
  }
  EXPECT_FALSE(table().EDname.Visible());
  EXPECT_TRUE(t->MessageTexts().empty());
  // (400, 500) falls on Ok, which hides the table.
  t->Click(400, 500);
  EXPECT_FALSE(table().Showing()) << "Ok hides the table";
}

TEST_F(HighScoresTest, EachWinnerNamesTheNewEntryStartingFromTheLastName) {
  startRun();
  // Below the lowest score, 10, so no row is opened.
  table().CompareScores(9);
  EXPECT_FALSE(naming()) << "9 does not enter";
  EXPECT_EQ(table().ListScores.Items(), tenToHundred().scores);

  // Applied in order, each offer being the name last entered. 95 goes at index 1 under 100, 1000
  // at 0, 500 at 1, and the last 95 at 3, before the earlier 95: an equal score is placed above
  // the old one.
  const struct {
    const char* what;
    std::int32_t score;
    std::function<void()> typing;
    const char* offered;
    int place;
    const char* name;
  } wins[] = {
      {"Enter alone the first time", 95, [] {}, "Enter your name", 1, "Enter your name"},
      {"typing replaces the offer", 1000,
       [&] {
         t->Type("名前");
         t->Type(" Ünal");
       },
       "Enter your name", 0, "名前 Ünal"},
      {"an emptied name", 500, [&] { t->Key(Key::Backspace); }, "名前 Ünal", 1, "NoName"},
      {"the 30-character limit", 95, [&] { t->Type(std::string(40, 'z')); }, "NoName", 3,
       "zzzzzzzzzzzzzzzzzzzzzzzzzzzzzz"},
  };
  for (const auto& win : wins) {
    table().CompareScores(win.score);
    ASSERT_TRUE(naming()) << win.what;
    EXPECT_EQ(table().Focused(), &table().EDname) << win.what;
    EXPECT_EQ(table().EDname.Text(), win.offered) << win.what;
    // The new row's name stays empty until Enter.
    EXPECT_EQ(table().ListNames.Item(win.place), "") << win.what;
    EXPECT_EQ(table().ListScores.Item(win.place), std::to_string(win.score)) << win.what;
    win.typing();
    t->Key(Key::Enter);
    EXPECT_FALSE(naming()) << win.what;
    EXPECT_EQ(table().ListNames.Item(win.place), win.name) << win.what;
  }
  EXPECT_EQ(table().ListScores.Items(),
            (Texts{"1000", "500", "100", "95", "95", "90", "80", "70", "60", "50"}));
}

TEST_F(HighScoresTest, EnterOrEscapeLeaveTheTableOnlyOnceTheNameIsIn) {
  startRun();
  // Escape leaves only once the name is in; both Enter and Escape must leave after that.
  for (const Key key : {Key::Enter, Key::Escape}) {
    table().Show();
    table().CompareScores(95);
    ASSERT_TRUE(naming());
    t->Key(Key::Escape);
    EXPECT_TRUE(naming()) << "Escape while naming neither leaves nor drops the name";
    t->Key(Key::Enter);
    EXPECT_FALSE(naming());
    EXPECT_TRUE(table().Showing()) << "the Enter that ends the name leaves the table up";
    t->Key(key);
    EXPECT_FALSE(table().Showing());
  }
}

TEST_F(HighScoresTest, TheTableWrittenAtTheEndComesBackAtTheNextStart) {
  startRun();
  // 75 falls after 100, 90 and 80, at index 3, which the next run must show again.
  table().CompareScores(75);
  t->Type("山田 太郎");
  t->Key(Key::Enter);
  const Texts names = table().ListNames.Items();
  const Texts scores = table().ListScores.Items();
  endRun();
  startRun();
  EXPECT_EQ(table().ListNames.Items(), names);
  EXPECT_EQ(table().ListScores.Items(), scores);
  EXPECT_EQ(table().ListNames.Item(3), "山田 太郎");
  EXPECT_TRUE(t->MessageTexts().empty());
}

TEST_F(HighScoresTest, ADamagedFileIsReportedOnceAndRebuiltSoWinsStillEnter) {
  // Builds a damage step that writes the given lines, in the scrambled format, as the score file.
  const auto withLines = [](Texts lines) {
    return [lines] { WriteScrambledLines("EditorGraphics.dat", lines); };
  };
  const struct {
    const char* what;
    std::function<void()> damage;
    std::string message;
    Texts scores;
  } cases[] = {
      {"missing", [] { std::filesystem::remove("EditorGraphics.dat"); },
       "File not found: " + file() + ".", Texts(10, "0")},
      {"19 lines",
       withLines({"a", "9", "b", "8", "c", "7", "d", "6", "e", "5", "f", "4", "g", "3", "h", "2",
                  "i", "1", "j"}),
       "'' is not a valid integer value.",
       {"9", "8", "7", "6", "5", "4", "3", "2", "1", "0"}},
      {"a word for a score",
       withLines({"a", "9", "b", "lots", "c", "7", "d", "6", "e", "5", "f", "4", "g", "3"}),
       "'lots' is not a valid integer value.",
       {"9", "7", "6", "5", "4", "3", "0", "0", "0", "0"}},
  };
  // The 19 lines leave the last name, j, with no score line: it is read as '' and the tenth score
  // is rebuilt as 0. A word for a score drops that pair and fills the last four places with 0.
  for (const auto& c : cases) {
    c.damage();
    startRun();
    EXPECT_EQ(t->MessageTexts(), Texts{c.message}) << c.what;
    EXPECT_EQ(table().ListScores.Items(), c.scores) << c.what;
    EXPECT_EQ(table().ListNames.Count(), 10) << c.what;
    // The rebuilt table holds zeros and a tie goes above the old score, so 0 still opens a row.
    table().CompareScores(0);
    EXPECT_TRUE(naming()) << c.what;
    t->Key(Key::Enter);
    endRun();
    EXPECT_EQ(t->MessageTexts().size(), 1u) << c.what << ": nothing more goes wrong";
    const ScoreLists written = ReadScoreFile(file());
    ScoreLists rebuilt = written;
    // RebuildScoreLists returning false on a copy of what was written means nothing in it needed
    // rebuilding.
    EXPECT_FALSE(RebuildScoreLists(rebuilt)) << c.what << ": the file written is well-formed";
    EXPECT_EQ(written.scores, rebuilt.scores) << c.what;
    // Enter alone keeps the offer as the name.
    EXPECT_NE(std::ranges::find(written.names, "Enter your name"), written.names.end()) << c.what;
  }
}

TEST_F(HighScoresTest, AnEntryIsInTheFileAsSoonAsItHasItsName) {
  startRun();
  table().CompareScores(75);
  // 75 has a row but no name yet, so the file still holds the starting table.
  EXPECT_EQ(ReadScoreFile(file()).scores, tenToHundred().scores) << "not while it has no name";
  t->Type("Ann");
  t->Key(Key::Enter);
  // A crash from here on loses nothing: the file already holds the entry.
  const ScoreLists onDisk = ReadScoreFile(file());
  EXPECT_EQ(onDisk.names[3], "Ann");
  EXPECT_EQ(onDisk.scores[3], "75");
  EXPECT_EQ(onDisk.names, table().ListNames.Items());
}

TEST_F(HighScoresTest, TwoProgramsOnOneFolderKeepEachOthersEntries) {
  startRun();
  TestApp other;
  Program otherProgram;
  TFhighScores& otherTable = startTable(other, otherProgram);
  win(*t, table(), 95, "Ann");
  win(other, otherTable, 1000, "Bob");
  EXPECT_EQ(otherTable.ListNames.Item(0), "Bob");
  // Bob's program shows Ann's entry, so its write takes in what the file holds besides its own.
  EXPECT_EQ(otherTable.ListNames.Item(2), "Ann") << "the other program's entry shows too";
  win(*t, table(), 75, "Cy");
  // Each program ends in turn, the one that read the file first last: nothing is lost.
  endRun(other);
  endRun();
  const ScoreLists onDisk = ReadScoreFile(file());
  // Only ten places: p8 to p10 drop out under the three new entries.
  EXPECT_EQ(onDisk.names, (Texts{"Bob", "p1", "Ann", "p2", "p3", "Cy", "p4", "p5", "p6", "p7"}));
  EXPECT_EQ(onDisk.scores, (Texts{"1000", "100", "95", "90", "80", "75", "70", "60", "50", "40"}));
  EXPECT_TRUE(t->MessageTexts().empty());
  EXPECT_TRUE(other.MessageTexts().empty());
}

TEST_F(HighScoresTest, AFailedWriteKeepsTheEntryForTheEndAndLeavesTheOldTable) {
  const std::string before = ReadFileBytes(file());
  // Every write step throws, as on a full disk.
  const auto failWrites = [] {
    runtime::SetWriteFaultHook([](runtime::WriteStep) {
      throw runtime::InOutError(101, "EditorGraphics.dat could not be written (no space)");
    });
  };
  for (const bool failAtTheEnd : {false, true}) {
    WriteFileBytes(file(), before);
    startRun();
    failWrites();
    win(*t, table(), 1000, "Ann");
    ASSERT_EQ(t->MessageTexts().size(), 1u);
    EXPECT_EQ(t->MessageTexts()[0],
              "I/O error 101: EditorGraphics.dat could not be written (no space). Your entry is "
              "kept until the game ends.");
    // The old file is left as it was, while the list still shows Ann.
    EXPECT_EQ(ReadFileBytes(file()), before);
    EXPECT_EQ(table().ListNames.Item(0), "Ann");
    // The first pass clears the hook before the end, so the end write succeeds; the second keeps
    // it, so the end write fails too and adds its own message.
    if (!failAtTheEnd) runtime::SetWriteFaultHook({});
    endRun();
    // The hook is global, so it is cleared here for later tests.
    runtime::SetWriteFaultHook({});
    if (failAtTheEnd) {
      ASSERT_EQ(t->MessageTexts().size(), 2u);
      EXPECT_TRUE(t->MessageTexts()[1].ends_with(". The new entries of this run were not kept."));
      EXPECT_EQ(ReadFileBytes(file()), before);
    } else {
      EXPECT_EQ(t->MessageTexts().size(), 1u);
      EXPECT_EQ(ReadScoreFile(file()).names[0], "Ann") << "written at the end";
    }
  }
}

// Another program holding the lock neither freezes the table nor costs the entry: the entry
// is tried again on a timer, and at last written without the lock; at the end the same.
TEST_F(HighScoresTest, AnEntryIsWrittenWhileAnotherProgramHoldsTheLock) {
  // The lock file sits beside the score file; LockHolder takes it as another program would.
  const std::string lock = dir.path() + "EditorGraphics.lock";
  for (const bool releasedSoon : {true, false}) {
    WriteScoreFile(file(), tenToHundred());
    startRun();
    auto other = std::make_unique<LockHolder>(lock);
    win(*t, table(), 75, "Ann");
    EXPECT_FALSE(naming());
    EXPECT_EQ(ReadScoreFile(file()).names[3], "p4") << "not written under another's lock";
    if (releasedSoon) other.reset();
    // With the lock released, the retry writes the entry within 200; with it held, the entry is
    // still written by 2200.
    t->app().AdvanceClock(200);
    EXPECT_EQ(ReadScoreFile(file()).names[3], releasedSoon ? "Ann" : "p4") << releasedSoon;
    t->app().AdvanceClock(2000);
    EXPECT_EQ(ReadScoreFile(file()).names[3], "Ann") << releasedSoon;
    EXPECT_EQ(table().ListNames.Item(3), "Ann") << releasedSoon;
    // In the second pass the other holder still has the lock when this run ends.
    win(*t, table(), 1000, "Bob");
    endRun();
    EXPECT_EQ(ReadScoreFile(file()).names[0], "Bob") << "written at the end under the lock";
    EXPECT_TRUE(t->MessageTexts().empty()) << releasedSoon;
  }
}

// The program told to end while a name is typed (SIGTERM, SIGHUP, the window closed): the
// entry takes what was typed, or "NoName" as Enter would give it.
TEST_F(HighScoresTest, ANameBeingTypedAtTheEndIsKept) {
  const struct {
    const char* what;
    std::function<void()> typing;
    const char* name;
  } cases[] = {
      {"typed", [&] { t->Type("Ada"); }, "Ada"},
      {"emptied", [&] { t->Key(Key::Backspace); }, "NoName"},
  };
  for (const auto& c : cases) {
    WriteScoreFile(file(), tenToHundred());
    startRun();
    // 75 opens row 3, and endRun comes while its name is being typed.
    table().CompareScores(75);
    c.typing();
    ASSERT_TRUE(naming()) << c.what;
    endRun();
    EXPECT_EQ(ReadScoreFile(file()).names[3], c.name) << c.what;
    EXPECT_TRUE(t->MessageTexts().empty()) << c.what;
  }
}

TEST_F(HighScoresTest, AFailedWriteAtTheEndThatLosesNothingIsNotReported) {
  startRun();
  // The entry was written at Enter, so an end write failing with code 5 loses nothing and shows
  // nothing.
  win(*t, table(), 95, "Ann");
  runtime::SetWriteFaultHook([](runtime::WriteStep) { throw runtime::InOutError(5); });
  endRun();
  runtime::SetWriteFaultHook({});
  EXPECT_TRUE(t->MessageTexts().empty());
  EXPECT_EQ(ReadScoreFile(file()).names[1], "Ann");
}

// While a name is typed, the place of the hidden Ok says how to finish; the new entry's row
// is marked in the three lists until the table is left, and the scores' digits line up.
TEST_F(HighScoresTest, TheNewEntryIsMarkedAndTheScoresLineUp) {
  startRun();
  table().Show();
  EXPECT_FALSE(table().Lfinish.Visible());
  table().CompareScores(80);  // every score then ends in 0
  EXPECT_TRUE(table().Lfinish.Visible());
  EXPECT_EQ(table().Lfinish.Caption(), "Type your name, then press Enter.");
  // 80 ties with p3's 80 and goes before it, at index 2, which all three lists mark.
  for (const platform::ListBox* list :
       {&table().ListPlaces, &table().ListNames, &table().ListScores})
    EXPECT_EQ(list->ItemIndex(), 2);
  t->Key(Key::Enter);
  EXPECT_FALSE(table().Lfinish.Visible());
  EXPECT_EQ(table().ListNames.ItemIndex(), 2) << "still marked once named";
  // The right edge of the text of each score row: "100" and "10" end at one column.
  const platform::Bitmap frame = t->app().Frame();
  std::vector<int> rightEdges;
  for (int row = 0; row < kPlaces; ++row) {
    int right = -1;
    // Score rows are 20 pixels high from 192, the scores lie between columns 504 and 592, and any
    // pixel neither Black nor Navy counts as text.
    for (int y = 192 + 20 * row; y < 212 + 20 * row; ++y)
      for (int x = 504; x < 504 + 89; ++x)
        if (frame.Pixel(x, y) != platform::colors::Black &&
            frame.Pixel(x, y) != platform::colors::Navy)
          right = std::max(right, x);
    rightEdges.push_back(right);
  }
  // All ten rows end at the same column.
  EXPECT_EQ(std::ranges::count(rightEdges, rightEdges.front()), kPlaces);
  t->Key(Key::Enter);
  EXPECT_FALSE(table().Showing());
  table().Show();
  // Leaving the table drops the mark.
  EXPECT_EQ(table().ListNames.ItemIndex(), -1) << "the next visit marks nothing";
}

TEST_F(HighScoresTest, NamingFrame) {
  startRun();
  table().CompareScores(85);
  t->Type("Ünal");
  // An empty string from CompareWithGolden means the frame matched.
  EXPECT_EQ(CompareWithGolden(t->app().Frame(), "highscores-naming"), "");
}

}  // namespace
