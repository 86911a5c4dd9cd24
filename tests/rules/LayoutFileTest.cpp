/*
 * Tests ReadLayout on scrambled files holding a tile count followed by twelve rows of sixteen
 * stack-height digits. Each test writes its lines into a temporary folder and either gets a Layout
 * back or catches a RuntimeError whose message says why the file cannot be played; a missing file
 * raises InOutError instead.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "rules/LayoutFile.h"
#include "rules/ScrambledLines.h"
#include "runtime/Errors.h"
#include "support/Files.h"

namespace {

TEST(LayoutFile, ReadsThirteenLinesAndIgnoresTheRest) {
  TempDir dir;
  // Row 1 reads stacks of 1 and 2; the text after the sixteenth digit is ignored, as is the line
  // after the grid.
  std::vector<std::string> lines{"3", "1200000000000000xyz"};
  for (int r = 2; r <= 12; ++r) lines.push_back(std::string(16, '0'));
  lines.push_back("anything after the grid");
  WriteScrambledLines(dir.path() + "a.slo", lines);
  const Layout layout = ReadLayout(dir.path() + "a.slo");
  EXPECT_EQ(layout.tileCount, 3);
  EXPECT_EQ(layout.Height(1, 1), 1);
  EXPECT_EQ(layout.Height(2, 1), 2);
}

TEST(LayoutFile, RefusesFilesItCannotDeal) {
  TempDir dir;
  const std::string zeros(16, '0');
  auto grid = [&](const std::string& first) {
    std::vector<std::string> rows{first};
    for (int r = 2; r <= 12; ++r) rows.push_back(zeros);
    return rows;
  };
  const struct {
    const char* name;
    std::string count;
    std::vector<std::string> rows;
    std::string message;
  } cases[] = {
      {"height 6", "6", grid("6000000000000000"), "the stack at column 1, row 1 is 6 high"},
      {"count too big", "5", grid("4000000000000000"), "its tile count 5 differs from the 4 tiles"},
      {"count too small", "3", grid("4000000000000000"),
       "its tile count 3 differs from the 4 tiles"},
      {"count zero", "0", grid(zeros), "its tile count is 0"},
      // Text where a number belongs names the file too, as every other refusal does.
      {"count not a number", "12x", grid(zeros),
       "bad.slo cannot be played: its tile count is '12x', not a whole number"},
      {"short grid line", "1", grid("1"),
       "bad.slo cannot be played: the stack at column 2, row 1 is '', not a whole number"},
      // A long count is quoted by its start only, so the message stays readable.
      {"count of 1,000 letters", std::string(1000, 'x'), grid(zeros),
       "its tile count is '" + std::string(40, 'x') + "\u2026', not a whole number"},
      {"letter in grid", "1", grid("1a00000000000000"),
       "bad.slo cannot be played: the stack at column 2, row 1 is 'a', not a whole number"},
      {"missing lines",
       "1",
       {"1000000000000000"},
       "bad.slo cannot be played: the stack at column 1, row 2 is '', not a whole number"},
  };
  // Each case writes the count line followed by its rows and expects a refusal containing the
  // given text; a read that succeeds is itself a failure.
  for (const auto& c : cases) {
    std::vector<std::string> lines{c.count};
    lines.insert(lines.end(), c.rows.begin(), c.rows.end());
    const std::string path = dir.path() + "bad.slo";
    WriteScrambledLines(path, lines);
    try {
      ReadLayout(path);
      ADD_FAILURE() << c.name;
    } catch (const runtime::RuntimeError& error) {
      EXPECT_NE(std::string(error.what()).find(c.message), std::string::npos)
          << c.name << ": " << error.what();
    }
  }
  EXPECT_THROW(ReadLayout(dir.path() + "missing.slo"), runtime::InOutError);
}

// Up to five tiles are all of one kind, so nothing is ever dropped and only pairs from two
// stacks end the game: the tallest stack must not outnumber the others by more than one.
TEST(LayoutFile, RefusesLayoutsWhoseGameCouldNeverEnd) {
  // Only counts up to five face this rule: "5100000000000000" with six tiles passes although one
  // stack towers over the other, while "4100000000000000" with five is refused because 4 exceeds 1
  // + 1.
  TempDir dir;
  const struct {
    const char* firstRow;
    int count;
    bool refused;
  } cases[] = {
      {"1000000000000000", 1, true},  {"2000000000000000", 2, true},
      {"1000000000000001", 2, false}, {"3000000000000000", 3, true},
      {"2100000000000000", 3, false}, {"1110000000000000", 3, false},
      {"3100000000000000", 4, true},  {"2200000000000000", 4, false},
      {"5000000000000000", 5, true},  {"4100000000000000", 5, true},
      {"3200000000000000", 5, false}, {"3010100000000000", 5, false},
      {"5100000000000000", 6, false}, {"5000000000000005", 10, false},
  };
  for (const auto& c : cases) {
    std::vector<std::string> lines{std::to_string(c.count), c.firstRow};
    for (int r = 2; r <= 12; ++r) lines.push_back(std::string(16, '0'));
    const std::string path = dir.path() + "small.slo";
    WriteScrambledLines(path, lines);
    const std::string error = ErrorOf([&] { ReadLayout(path); });
    if (!c.refused) {
      EXPECT_EQ(error, "no error") << c.firstRow;
    } else {
      EXPECT_NE(error.find("cannot be played"), std::string::npos) << c.firstRow << ": " << error;
      EXPECT_NE(error.find("never ends"), std::string::npos) << c.firstRow << ": " << error;
    }
  }
}

TEST(LayoutFile, EveryShippedLayoutIsWellFormed) {
  // Reads every file in the source tree's layout folder; each must parse and hold at least 60
  // tiles.
  for (const auto& entry : std::filesystem::directory_iterator(QUORVEL_SOURCE_DIR "/data/Layout")) {
    const Layout layout = ReadLayout(entry.path().string());
    EXPECT_GE(layout.tileCount, 60) << entry.path();
  }
}

}  // namespace
