/*
 * Tests the ten-place score table. It covers finding where an offered score enters and inserting
 * it, and rebuilding damaged score lists. It also covers the scrambled twenty-line file, merging
 * entries that several programs record, and the ScoreTable object that holds an offer until it is
 * named and recorded. Most tests start from tenToHundred, so every expected place can be checked
 * against the scores 100 down to 10. Places are zero-based indexes into the parallel names and
 * scores vectors.
 */
#include "rules/ScoreTable.h"

#include <sys/stat.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>

#include "rules/ScrambledLines.h"
#include "runtime/Errors.h"
#include "support/Files.h"

namespace {

using Texts = std::vector<std::string>;

// Scores 100, 90, ..., 10 of the players p1 .. p10.
ScoreLists tenToHundred() {
  ScoreLists table;
  for (int place = 1; place <= kPlaces; ++place) {
    // Appended: GCC 12 at -O3 takes "p" + std::to_string(...) for an overlapping copy (a
    // false -Wrestrict, its bug 105329).
    table.names.push_back(std::string("p").append(std::to_string(place)));
    // Place 1 gets 110 - 10 = 100 and place 10 gets 10, so each place scores ten less than the one
    // above.
    table.scores.push_back(std::to_string(110 - 10 * place));
  }
  return table;
}

// A score equal to one already held enters above it: offering 10 gives place 9 and offering 90
// gives place 1, while 9 is below place 10's score and gets no place. Insertion puts an empty name
// at the place, shifts the rest down and drops the old tenth entry.
TEST(ScoreTable, AnOfferEntersAboveEveryScoreItDoesNotFallShortOf) {
  const struct {
    std::int32_t offer;
    std::optional<int> place;
    Texts names, scores;
  } cases[] = {
      {9, std::nullopt, {}, {}},
      {10,
       9,
       {"p1", "p2", "p3", "p4", "p5", "p6", "p7", "p8", "p9", ""},
       {"100", "90", "80", "70", "60", "50", "40", "30", "20", "10"}},
      {90,
       1,
       {"p1", "", "p2", "p3", "p4", "p5", "p6", "p7", "p8", "p9"},
       {"100", "90", "90", "80", "70", "60", "50", "40", "30", "20"}},
      {1000,
       0,
       {"", "p1", "p2", "p3", "p4", "p5", "p6", "p7", "p8", "p9"},
       {"1000", "100", "90", "80", "70", "60", "50", "40", "30", "20"}},
      {20,
       8,
       {"p1", "p2", "p3", "p4", "p5", "p6", "p7", "p8", "", "p9"},
       {"100", "90", "80", "70", "60", "50", "40", "30", "20", "20"}},
  };
  for (const auto& c : cases) {
    ScoreLists table = tenToHundred();
    const auto place = FindPlace(table.scores, c.offer);
    ASSERT_EQ(place, c.place) << c.offer;
    // Without a place there is nothing to insert, so the expected lists of such a case are left
    // empty.
    if (!place) continue;
    InsertScore(table, *place, c.offer);
    EXPECT_EQ(table.names, c.names) << c.offer;
    EXPECT_EQ(table.scores, c.scores) << c.offer;
  }
}

TEST(ScoreTable, ABadOrMissingScoreRaisesTheRunTimesError) {
  ScoreLists table = tenToHundred();
  // The letter O makes score 3 unreadable while the list still holds ten entries.
  table.scores[3] = "7O";
  EXPECT_NO_THROW(FindPlace(table.scores, 95)) << "places above the bad one are not read";
  // 50 would go below 60 at place 5, so the walk has to read place 3 and fails there.
  EXPECT_EQ(ErrorOf([&] { FindPlace(table.scores, 50); }), "'7O' is not a valid integer value");
  table.scores.pop_back();
  // With nine scores the message names index 9, not the bad score at 3, so the missing tenth place
  // is hit before the walk from the top reaches place 3.
  EXPECT_EQ(ErrorOf([&] { FindPlace(table.scores, 50); }), "List index out of bounds (9)");
}

TEST(ScoreTable, RebuildingGivesTenWellFormedPlacesAndNamesTheFirstFault) {
  // Unreadable or missing scores become 0 and sink below the others, which are ordered best first,
  // and the returned error names the first fault. In "words", x and y both become 0, leaving 9, 7,
  // ..., 1 above them, and the error names x.
  const struct {
    const char* what;
    Texts scores;
    Texts rebuilt;
    const char* error;
  } cases[] = {
      {"nothing read", {}, Texts(10, "0"), "'' is not a valid integer value"},
      {"19 lines",
       {"9", "8", "7", "6", "5", "4", "3", "2", "1", ""},
       {"9", "8", "7", "6", "5", "4", "3", "2", "1", "0"},
       "'' is not a valid integer value"},
      {"words",
       {"9", "x", "7", "6", "5", "4", "3", "2", "1", "y"},
       {"9", "7", "6", "5", "4", "3", "2", "1", "0", "0"},
       "'x' is not a valid integer value"},
      {"blanks and signs",
       {" 9", "+8", "-7", "6", "5", "4", "3", "2", "1", "0"},
       {"9", "8", "-7", "6", "5", "4", "3", "2", "1", "0"},
       nullptr},
  };
  for (const auto& c : cases) {
    // Every name is the same, so only the scores and the count of names show how the lists were
    // rebuilt; the count comes out as ten even when nothing was read.
    ScoreLists table{Texts(c.scores.size(), "name"), c.scores};
    const auto error = RebuildScoreLists(table);
    EXPECT_EQ(table.scores, c.rebuilt) << c.what;
    EXPECT_EQ(table.names.size(), 10u) << c.what;
    // A null expected error means every score was read, as with " 9" and "+8", which are stored
    // back as 9 and 8.
    if (c.error == nullptr) {
      EXPECT_FALSE(error) << c.what;
    } else {
      ASSERT_TRUE(error) << c.what;
      EXPECT_STREQ(error->what(), c.error) << c.what;
    }
  }
}

TEST(ScoreTable, ARebuiltTableIsBestFirstSoALaterWinFindsItsPlace) {
  ScoreLists table{{"A", "B", "C", "D", "E", "F", "G", "H", "I", "J"},
                   {"100", "lots", "80", "80", "60", "50", "40", "30", "20", "10"}};
  // The returned fault here is the unreadable "lots", which became 0 and moved to the bottom
  // together with its name.
  ASSERT_TRUE(RebuildScoreLists(table));
  EXPECT_EQ(table.scores, (Texts{"100", "80", "80", "60", "50", "40", "30", "20", "10", "0"}));
  // Equal scores keep their order; each name goes with its score.
  EXPECT_EQ(table.names, (Texts{"A", "C", "D", "E", "F", "G", "H", "I", "J", "B"}));
  // 55 is below 100, 80, 80 and 60 and not below 50, so it enters at index 4 and the rebuilt 0
  // falls off the end.
  const auto place = FindPlace(table.scores, 55);
  ASSERT_EQ(place, 4);
  InsertScore(table, *place, 55);
  EXPECT_EQ(table.scores, (Texts{"100", "80", "80", "60", "55", "50", "40", "30", "20", "10"}));
}

TEST(ScoreTable, TwentyScrambledLinesThatReadBackWhole) {
  TempDir dir;
  const std::string path = dir.path() + "EditorGraphics.dat";
  ScoreLists table = tenToHundred();
  table.names[0] = "名前 Ünal";  // 0xE5 scrambles to byte 26
  table.names[1] = "";
  // The empty name and the 40-letter name check that blank and long lines survive the round trip.
  table.names[2] = std::string(40, 'L');
  WriteScoreFile(path, table);
  const std::string bytes = ReadFileBytes(path);
  // Ten names and ten scores give twenty lines, each ending in a line feed.
  EXPECT_EQ(std::count(bytes.begin(), bytes.end(), '\n'), 20);
  // The last line is the scrambled score of place 10, followed by a CR LF that is written plain.
  EXPECT_EQ(bytes.substr(bytes.size() - 4), Crypt("10") + "\r\n");
  const ScoreLists back = ReadScoreFile(path);
  EXPECT_EQ(back.names, table.names);
  EXPECT_EQ(back.scores, table.scores);

  // Three lines fill name 0, score 0 and name 1; every line the file lacks reads back as an empty
  // text rather than an error.
  WriteScrambledLines(path, {"only", "5", "name"});
  const ScoreLists shortFile = ReadScoreFile(path);
  EXPECT_EQ(shortFile.names, (Texts{"only", "name", "", "", "", "", "", "", "", ""}));
  EXPECT_EQ(shortFile.scores, (Texts{"5", "", "", "", "", "", "", "", "", ""}));
  EXPECT_THROW(ReadScoreFile(dir.path() + "missing.dat"), runtime::InOutError);
}

// Entries merged in order: an entry that a later one goes above moves down with its place,
// and one pushed past place 10 is reported dropped.
TEST(ScoreTable, MergedEntriesReportWhereTheyEnded) {
  // In "pushed out", A at 10 first takes place 9; B at 1000 then takes place 0 and pushes A to
  // place 10, past the table, so A reports -1.
  const struct {
    const char* what;
    std::vector<ScoreEntry> entries;
    std::vector<int> places;
  } cases[] = {
      {"one", {{"A", 75}}, {3}},
      {"the later above the earlier", {{"A", 75}, {"B", 95}}, {4, 1}},
      {"the later below the earlier", {{"A", 95}, {"B", 75}}, {1, 4}},
      {"too low", {{"A", 5}}, {-1}},
      {"pushed out", {{"A", 10}, {"B", 1000}}, {-1, 0}},
  };
  for (const auto& c : cases) {
    ScoreLists table = tenToHundred();
    // Places are reported after all entries are merged, which is why in "the later above the
    // earlier" A reports 4 rather than the 3 it first took.
    EXPECT_EQ(MergeEntries(table, c.entries), c.places) << c.what;
    for (std::size_t i = 0; i < c.entries.size(); ++i) {
      // A dropped entry has no name in the table to check.
      if (c.places[i] >= 0) {
        EXPECT_EQ(table.names[c.places[i]], c.entries[i].name) << c.what;
      }
    }
  }
}

// The table a program holds: an offer waits for its name, and recording merges it into the
// file as it stands now (another program may have entered meanwhile), the new entry marked
// where it ends up.
TEST(ScoreTable, ARecordedEntryIsMergedWithTheFileAndStaysMarked) {
  TempDir dir;
  const std::string path = dir.path() + "EditorGraphics.dat";
  const std::string lock = dir.path() + "EditorGraphics.lock";
  WriteScoreFile(path, tenToHundred());
  ScoreTable table;
  // Open returns an empty exception pointer when the file reads cleanly.
  ASSERT_FALSE(table.Open(path));
  // 9 earns no place, so nothing becomes pending.
  EXPECT_FALSE(table.Offer(9));
  EXPECT_FALSE(table.Unsaved());
  ASSERT_TRUE(table.Offer(75));
  // 75 falls below 80 and enters at place 3, the place NewPlace and Marked both report until a
  // record moves it.
  EXPECT_EQ(table.NewPlace(), 3);
  EXPECT_EQ(table.Marked(), 3);
  table.Name("Ann");
  EXPECT_EQ(table.Places().names[3], "Ann");
  EXPECT_EQ(ReadScoreFile(path).names[3], "p4") << "nothing written before the record";

  // The other program's 1000 goes into the file while this table still holds the copy it read at
  // Open.
  RecordEntries(path, lock, {{"Bob", 1000}}, tenToHundred());  // another program
  table.Record(path, lock);
  EXPECT_FALSE(table.Unsaved());
  // Record reads the file as it now stands and merges the named offer: 1000, 100, 90 and 80 are
  // above 75, so the entry lands at place 4 and p9 drops out.
  EXPECT_EQ(table.Places().names,
            (Texts{"Bob", "p1", "p2", "p3", "Ann", "p4", "p5", "p6", "p7", "p8"}));
  // The mark follows the entry to its merged place.
  EXPECT_EQ(table.Marked(), 4);
  EXPECT_EQ(ReadScoreFile(path).names, table.Places().names);
  // After the first record nothing is pending, so recording again must leave the file's names as
  // they were.
  table.Record(path, lock);
  EXPECT_EQ(ReadScoreFile(path).names, table.Places().names) << "nothing entered twice";
}

// A damaged file is rebuilt, and the rebuilt table counts as unsaved until it is written.
TEST(ScoreTable, ADamagedFileOpensRebuiltWithItsFault) {
  TempDir dir;
  const std::string path = dir.path() + "EditorGraphics.dat";
  ScoreTable table;
  // Open hands back the fault instead of throwing it, so the test rethrows to read the message; a
  // missing file still leaves ten places, all scored 0.
  EXPECT_EQ(ErrorOf([&] { std::rethrow_exception(table.Open(path)); }), "File not found: " + path);
  EXPECT_TRUE(table.Unsaved());
  EXPECT_EQ(table.Places().scores, Texts(10, "0"));
  // Four lines give two entries, a with 9 and b with the unreadable lots, and the other eight
  // places are missing.
  WriteScrambledLines(path, {"a", "9", "b", "lots"});
  EXPECT_EQ(ErrorOf([&] { std::rethrow_exception(table.Open(path)); }),
            "'lots' is not a valid integer value");
  // The sound first entry stays at the top of the rebuilt table.
  EXPECT_EQ(table.Places().names[0], "a");
  // Recording writes the rebuilt table although no offer was made, and that clears the unsaved
  // state.
  table.Record(path, dir.path() + "EditorGraphics.lock");
  EXPECT_FALSE(table.Unsaved());
  EXPECT_EQ(ReadScoreFile(path).scores[0], "9");
}

// A file that is there but cannot be read is kept aside under a name of its own, never
// written over, and the entries go into a new table; a missing file is simply made.
TEST(ScoreTable, AnUnreadableFileIsKeptAsideBeforeANewTableIsWritten) {
  // 1,100,000 bytes is past 1 MiB, which is 1,048,576 bytes.
  const std::string junk(1100000, 'x');
  const auto oversized = [&](const std::string& path) {
    WriteScoreFile(path, tenToHundred());
    // A valid table stays at the front, so only the size makes this file unreadable.
    WriteFileBytes(path, ReadFileBytes(path) + junk);
  };
  const struct {
    const char* what;
    std::function<void(const std::string&)> plant;
    const char* aside;
  } cases[] = {
      {"missing", [](const std::string&) {}, nullptr},
      {"larger than 1 MiB", oversized, "EditorGraphics.dat.unreadable"},
      {"a FIFO", [](const std::string& path) { ASSERT_EQ(mkfifo(path.c_str(), 0644), 0); },
       "EditorGraphics.dat.unreadable"},
      {"one kept before",
       [&](const std::string& path) {
         // The earlier kept copy already holds the plain .unreadable name, so the new one has to
         // take the -2 suffix.
         oversized(path);
         WriteFileBytes(path + ".unreadable", "older");
       },
       "EditorGraphics.dat.unreadable-2"},
  };
  for (const auto& c : cases) {
    TempDir dir;
    const std::string path = dir.path() + "EditorGraphics.dat";
    c.plant(path);
    // symlink_status reports the node itself, so a FIFO is seen as a FIFO and its type can be
    // compared with the copy kept aside.
    const auto before = std::filesystem::symlink_status(path).type();
    const std::string bytes =
        before == std::filesystem::file_type::regular ? ReadFileBytes(path) : "";
    const auto recorded =
        RecordEntries(path, dir.path() + "EditorGraphics.lock", {{"Ann", 75}}, tenToHundred());
    ASSERT_TRUE(recorded) << c.what;
    // Each case must end with a written table holding the entry at place 3, where 75 falls among
    // 100 down to 10.
    EXPECT_EQ(ReadScoreFile(path).names[3], "Ann") << c.what;
    if (c.aside == nullptr) {
      EXPECT_EQ(recorded->keptAside, "") << c.what;
      continue;
    }
    const std::string aside = dir.path() + c.aside;
    // The kept node has the type of the one planted, and for a regular file the same bytes as
    // well, so it was set aside as it was.
    EXPECT_EQ(std::filesystem::symlink_status(aside).type(), before) << c.what;
    if (!bytes.empty()) {
      EXPECT_EQ(ReadFileBytes(aside), bytes) << c.what;
    }
    EXPECT_NE(
        recorded->keptAside.find(". It is kept as " + aside + ", and the table is written anew"),
        std::string::npos)
        << c.what << ": " << recorded->keptAside;
    if (std::string_view(c.aside).ends_with("-2")) {
      EXPECT_EQ(ReadFileBytes(path + ".unreadable"), "older") << "never written over";
    }
  }
}

// An older table keeps its names in Windows-1252: they show their letters, and only the
// next write of the table turns them into UTF-8.
TEST(ScoreTable, NamesInWindows1252AreReadAsTheirLetters) {
  TempDir dir;
  const std::string path = dir.path() + "EditorGraphics.dat";
  Texts lines;
  const Texts oldNames{"Jos\xe9", "M\xfcller \x80", "\xc5sa", "Ünal", "", "plain"};
  for (int place = 0; place < kPlaces; ++place) {
    // The first six places take the old names and the rest take x, with scores 100 down to 91.
    lines.push_back(place < static_cast<int>(oldNames.size()) ? oldNames[place] : "x");
    lines.push_back(std::to_string(100 - place));
  }
  WriteScrambledLines(path, lines);
  const std::string before = ReadFileBytes(path);
  const ScoreLists table = ReadScoreFile(path);
  // The name already in UTF-8 is left as it is, while the older bytes come out as the expected
  // letters.
  EXPECT_EQ(Texts(table.names.begin(), table.names.begin() + 6),
            (Texts{"José", "Müller €", "Åsa", "Ünal", "", "plain"}));
  EXPECT_EQ(ReadFileBytes(path), before) << "reading leaves the file alone";
  WriteScoreFile(path, table);
  EXPECT_EQ(ReadScoreFile(path).names, table.names);
  // Reading the raw first line shows the bytes the write produced, which ReadScoreFile would hide
  // because it reads both forms.
  ScrambledFileReader written(path);
  EXPECT_EQ(written.ReadLn(), "José") << "written back as UTF-8";
}

}  // namespace
