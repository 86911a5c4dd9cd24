/*
 * Tests saved games as seventeen scrambled lines: the tile count, twelve rows of stack heights,
 * then score, layout path, difficulty and seconds. Reading checks each line and refuses a damaged
 * save with a message naming its first fault. A layout path under the data folder is stored
 * relative to it and is resolved against the current folder on loading. Layout paths that are not
 * UTF-8 and unsuitable save names are refused.
 */
#include "rules/SaveFile.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "rules/ScrambledLines.h"
#include "runtime/TextFile.h"
#include "support/Files.h"

namespace {

using Lines = std::vector<std::string>;

// The plain lines of a small saved game: a 2 x 2 block of stacks 1, 2, 3 and 1 high.
Lines smallSave() {
  // The height rows read 1 2 and 3 1, summing to the count of 7, and the last four lines hold
  // score, path, difficulty and seconds.
  Lines lines{"7", "1200000000000000", "3100000000000000"};
  lines.resize(13, std::string(16, '0'));
  lines.insert(lines.end(), {"-12", "/data/レイアウト/Ünal.slo", "2", "35"});
  return lines;
}

TEST(SavedGame, TheBoardIsWrittenAsItsStackHeightsAndReadBack) {
  TempDir dir;
  BoardGrid board;
  // Every tile is kind 9; only the stack heights are written, so kinds do not come back on
  // reading.
  for (const auto& [c, r, l] :
       {std::tuple{1, 1, 1}, {2, 1, 1}, {2, 1, 2}, {1, 2, 1}, {1, 2, 2}, {1, 2, 3}, {2, 2, 1}})
    board(c, r, l) = 9;
  const SavedGame game{LayoutOfBoard(board, 7), -12, "/data/レイアウト/Ünal.slo", 2, 35};
  const std::string path = dir.path() + "a.sav";
  WriteSavedGame(path, game);
  ScrambledFileReader file(path);
  // The file must hold exactly the seventeen plain lines, with nothing after them.
  for (const auto& line : smallSave()) EXPECT_EQ(file.ReadLn(), line);
  EXPECT_TRUE(file.Eof());

  const SavedGame back = ReadSavedGame(path);
  EXPECT_EQ(back.layout.tileCount, 7);
  EXPECT_EQ(back.layout.heights, game.layout.heights);
  EXPECT_EQ(back.layout.Height(1, 2), 3);
  EXPECT_EQ(back.score, -12);
  EXPECT_EQ(back.layoutFile, "/data/レイアウト/Ünal.slo");
  EXPECT_EQ(back.difficulty, 2);
  EXPECT_EQ(back.seconds, 35);
}

TEST(SavedGame, ADamagedSaveIsRefusedWithWhatIsWrong) {
  TempDir dir;
  const std::string path = dir.path() + "bad.sav";
  // Replaces one line, counted from 1, in an otherwise valid save.
  const auto changed = [](int line, const std::string& text) {
    Lines lines = smallSave();
    lines[line - 1] = text;
    return lines;
  };
  const Lines full = smallSave();
  const std::string refusal = "The saved game " + path + " cannot be played: ";
  const struct {
    const char* what;
    Lines lines;
    std::string message;
  } cases[] = {
      {"short", Lines(full.begin(), full.begin() + 12),
       refusal + "it has 12 lines, and a saved game has 17"},
      {"an empty last line", changed(17, ""),
       refusal + "its time in seconds is '', not a whole number"},
      {"a word for the score", changed(14, "lots"),
       refusal + "its score is 'lots', not a whole number"},
      {"a word for the difficulty", changed(16, "12x"),
       refusal + "its difficulty is '12x', not a whole number"},
      {"a letter in the grid", changed(3, "31x0000000000000"),
       refusal + "the stack at column 3, row 2 is 'x', not a whole number"},
      {"a count off the stacks", changed(1, "8"),
       refusal + "its tile count 8 differs from the 7 tiles of its stacks"},
      {"too high a stack", changed(2, "1700000000000000"),
       refusal + "the stack at column 2, row 1 is 7 high, and the board has 5 layers"},
      {"difficulty 0", changed(16, "0"),
       refusal + "its difficulty is 0, and difficulties run from 1 to 3"},
      {"difficulty 260", changed(16, "260"),
       refusal + "its difficulty is 260, and difficulties run from 1 to 3"},
  };
  // Each damaged save must give exactly the expected message, not just contain it.
  for (const auto& c : cases) {
    WriteScrambledLines(path, c.lines);
    EXPECT_EQ(ErrorOf([&] { ReadSavedGame(path); }), c.message) << c.what;
  }
  EXPECT_EQ(ErrorOf([&] { ReadSavedGame(dir.path() + "missing.sav"); }),
            "File not found: " + dir.path() + "missing.sav");
}

TEST(SavedGame, ALayoutInTheDataFolderIsSavedByItsRelativePathAndFoundAfterAMove) {
  TempDir root;
  const std::string before = root.path() + "before/", after = root.path() + "after/";
  for (const std::string& folder : {before, after})
    std::filesystem::create_directories(folder + "Layout");
  WriteFileBytes(after + "Layout/Pyramid.slo", "a layout");
  WriteFileBytes(root.path() + "Elsewhere.slo", "outside");
  WriteFileBytes(after + "Odd\\name.slo", "a backslash in a name of this system");
  // Skips fourteen lines and returns the fifteenth, which holds the stored layout path.
  const auto stored = [](const std::string& path) {
    ScrambledFileReader file(path);
    for (int line = 1; line < 15; ++line) file.ReadLn();
    return file.ReadLn();
  };
  // Writes a one-tile game with the given layout path and data folder, then returns the path as
  // stored; an empty folder stands for a save that keeps the path exactly as given.
  const auto saveWith = [&](const std::string& layoutFile, const std::string& dataDir) {
    SavedGame game{Layout{}, 5, layoutFile, 1, 0};
    game.layout.tileCount = 1;
    game.layout.heights[0][0] = 1;
    WriteSavedGame(root.path() + "a.sav", game, dataDir);
    return stored(root.path() + "a.sav");
  };
  const struct {
    const char* what;
    std::string layoutFile, savedIn, stored, loadedIn, loaded;
  } cases[] = {
      {"inside the folder, then moved", before + "Layout/Pyramid.slo", before, "Layout/Pyramid.slo",
       after, after + "Layout/Pyramid.slo"},
      {"outside the folder", root.path() + "Elsewhere.slo", before, root.path() + "Elsewhere.slo",
       after, root.path() + "Elsewhere.slo"},
      {"an old save whose folder moved", before + "Layout/Pyramid.slo", "",
       before + "Layout/Pyramid.slo", after, after + "Layout/Pyramid.slo"},
      {"an old save whose layout is nowhere", before + "Layout/Gone.slo", "",
       before + "Layout/Gone.slo", after, before + "Layout/Gone.slo"},
      {"a save of the first platform", "C:\\Program Files\\Quorvel\\Layout\\Pyramid.slo", "",
       "C:\\Program Files\\Quorvel\\Layout\\Pyramid.slo", after, after + "Layout/Pyramid.slo"},
      {"a drive and a name", "d:Pyramid.slo", "", "d:Pyramid.slo", after,
       after + "Layout/Pyramid.slo"},
      {"its layout nowhere here", "Layout\\Gone.slo", "", "Layout\\Gone.slo", after,
       after + "Layout/Gone.slo"},
      {"a backslash in a name here", "Odd\\name.slo", "", "Odd\\name.slo", after,
       after + "Odd\\name.slo"},
      {"a backslash in an absolute path", "/nowhere/Gone\\Pyramid.slo", "",
       "/nowhere/Gone\\Pyramid.slo", after, "/nowhere/Gone\\Pyramid.slo"},
  };
  // Pyramid.slo exists only under the load-time folder, so paths naming it resolve there, while
  // the absolute before/Layout/Gone.slo, found nowhere, is kept as saved.
  for (const auto& c : cases) {
    EXPECT_EQ(saveWith(c.layoutFile, c.savedIn), c.stored) << c.what;
    EXPECT_EQ(ReadSavedGame(root.path() + "a.sav", c.loadedIn).layoutFile, c.loaded) << c.what;
  }
}

TEST(SavedGame, APathAScrambledLineCannotCarryIsRefusedBeforeWriting) {
  TempDir dir;
  const std::string path = dir.path() + "a.sav";
  // Both paths hold bytes that are not valid UTF-8, and the write must fail before any file
  // appears.
  for (const char* layoutFile : {"/data/Latin-1 \xf5.slo", "/data/\xff.slo"}) {
    const std::string error = ErrorOf([&] {
      WriteSavedGame(path, {Layout{}, 0, layoutFile, 1, 0});
    });
    EXPECT_EQ(error, std::string("A saved game cannot keep the layout path ") + layoutFile +
                         ", whose name is not UTF-8");
    EXPECT_FALSE(std::filesystem::exists(path));
  }
}

TEST(SavedGame, ANameMustBeAPlainFileNameOfAtMostThirtyCharacters) {
  const struct {
    std::string name;
    const char* fault;
  } cases[] = {
      {"My game", nullptr},
      {"名前の長いセーブ名前の長いセーブ名前の長いセーブ名前の長いセ", nullptr},
      {"a..b", nullptr},
      {"", "A save needs a name."},
      {std::string(31, 'a'), "A name has at most 30 characters."},
      {"名前の長いセーブ名前の長いセーブ名前の長いセーブ名前の長いセー",
       "A name has at most 30 characters."},
      {"../up", "A name cannot begin with a dot."},
      {".hidden", "A name cannot begin with a dot."},
      {"..", "A name cannot begin with a dot."},
      {"a/b", "A name cannot hold / or \\."},
      {"a\\b", "A name cannot hold / or \\."},
      {"tab\there", "A name cannot hold control characters."},
      {"del\x7f", "A name cannot hold control characters."},
  };
  // Characters rather than bytes are counted, so thirty Japanese characters pass and thirty-one
  // fail; only a leading dot is refused, so "a..b" passes.
  for (const auto& c : cases) {
    const auto fault = SaveNameFault(c.name);
    EXPECT_EQ(fault.value_or("none"), c.fault == nullptr ? "none" : c.fault) << c.name;
  }
}

}  // namespace
