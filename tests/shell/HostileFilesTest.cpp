// What a hostile data folder can hold at every name the game reads or writes: a FIFO, a
// folder, a link to a device or to a file outside, a file too large. Readers refuse with a
// message naming the file, never waiting or filling memory; writers never open what is
// planted, and replace a link at their target instead of writing through it.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <functional>

#include "rules/LayoutFile.h"
#include "rules/SaveFile.h"
#include "rules/ScoreTable.h"
#include "rules/Settings.h"
#include "runtime/TextFile.h"
#include "support/Files.h"

namespace {

namespace fs = std::filesystem;

// One file the game reads or writes: a label for failure messages, the name it is planted under in
// a fresh folder, a call that reads or writes it at a given path, and the size limit the reader
// enforces, left 0 for writers, which do not use it.
struct FileUse {
  const char* name;
  const char* file;  // the name the game gives it
  std::function<void(const std::string& path)> use;
  std::size_t limit;
};

// Every reader but help text uses the shared data-file limit; the help-text call passes its own
// limit, so the expected oversize message must be built from that same number.
const FileUse kReaders[] = {
    {"high-score table", "EditorGraphics.dat", [](const std::string& p) { ReadScoreFile(p); },
     runtime::kDataFileLimit},
    {"saved game", "Evening.sav", [](const std::string& p) { ReadSavedGame(p); },
     runtime::kDataFileLimit},
    {"layout", "Pyramid.slo", [](const std::string& p) { ReadLayout(p); }, runtime::kDataFileLimit},
    {"settings", "Settings.txt", [](const std::string& p) { ReadSettingsFile(p); },
     runtime::kDataFileLimit},
    {"help text", "Instructions.txt",
     [](const std::string& p) { runtime::ReadWholeFile(p, runtime::kHelpTextLimit); },
     runtime::kHelpTextLimit},
};

// Each reader meets each plant in its own folder, and the error must match exactly, with the
// planted path and, for the oversize case, the limit in MiB filled in: five readers times four
// plants gives twenty checks.
TEST(HostileFiles, EveryReaderRefusesAnythingButARegularFileOfASaneSize) {
  const struct {
    const char* what;
    std::function<void(const std::string& path, std::size_t limit)> plant;
    std::string says;
  } plants[] = {
      {"a FIFO", [](const std::string& p, std::size_t) { ASSERT_EQ(mkfifo(p.c_str(), 0644), 0); },
       "I/O error 5: {} is a FIFO, not a file that can be read"},
      {"a folder", [](const std::string& p, std::size_t) { fs::create_directory(p); },
       "I/O error 5: {} is a folder, not a file that can be read"},
      {"/dev/zero", [](const std::string& p, std::size_t) { fs::create_symlink("/dev/zero", p); },
       "I/O error 5: {} is a device, not a file that can be read"},
      {"a file too large",
       [](const std::string& p, std::size_t limit) {
         // An empty file stretched by resize_file reaches one byte over the limit without the test
         // writing those bytes itself.
         WriteFileBytes(p, "");
         fs::resize_file(p, limit + 1);
       },
       "I/O error 100: {} is larger than {limit}, more than it may hold"},
  };
  for (const auto& reader : kReaders) {
    for (const auto& plant : plants) {
      // A fresh folder per combination means the reader's file name is free, so mkfifo,
      // create_directory and create_symlink each start from nothing.
      TempDir dir;
      const std::string path = dir.path() + reader.file;
      plant.plant(path, reader.limit);
      std::string expected = plant.says;
      // Every template holds exactly one "{}", so find succeeds here and the path replaces those
      // two characters.
      expected.replace(expected.find("{}"), 2, path);
      if (const auto at = expected.find("{limit}"); at != std::string::npos)
        expected.replace(at, 7, std::to_string(reader.limit >> 20) + " MiB");
      EXPECT_EQ(ErrorOf([&] { reader.use(path); }), expected) << reader.name << ", " << plant.what;
    }
  }
}

// A file exactly at the limit must still be read whole, so the refusal is for sizes above the
// limit, not at it.
TEST(HostileFiles, AFileOfTheLargestSizeIsStillRead) {
  TempDir dir;
  const std::string path = dir.path() + "Instructions.txt";
  WriteFileBytes(path, std::string(runtime::kHelpTextLimit, 'a'));
  EXPECT_EQ(runtime::ReadWholeFile(path, runtime::kHelpTextLimit).size(), runtime::kHelpTextLimit);
}

// A saved game with the least content a writer needs: a tile count of one, one height set, and a
// layout file name.
SavedGame aGame() {
  SavedGame game;
  game.layout.tileCount = 1;
  game.layout.heights[0][0] = 1;
  game.layoutFile = "/data/Layout/Pyramid.slo";
  return game;
}

// A full table of kPlaces rows, each with the name "Ann" and the score text "5".
ScoreLists aTable() {
  ScoreLists table{std::vector<std::string>(kPlaces, "Ann"),
                   std::vector<std::string>(kPlaces, "5")};
  return table;
}

// Two entries both write EditorGraphics.dat: one writes the table whole, the other records an
// entry into it through its lock.
const FileUse kWrittenFiles[] = {
    {"high-score table", "EditorGraphics.dat",
     [](const std::string& p) { WriteScoreFile(p, aTable()); }, 0},
    {"entry into the table", "EditorGraphics.dat",
     [](const std::string& p) {
       // The lock path is built beside the table, in the same folder, so the planted
       // EditorGraphics.lock in the later test is the very file this call uses.
       RecordEntries(p, fs::path(p).parent_path() / "EditorGraphics.lock", {{"Bo", 9}}, aTable());
     },
     0},
    {"saved game", "Evening.sav", [](const std::string& p) { WriteSavedGame(p, aGame()); }, 0},
    {"settings", "Settings.txt", [](const std::string& p) { WriteSettingsFile(p, Settings{}); }, 0},
};

// symlink_status does not follow a link, so a link to a regular file counts as not regular; that
// is how a replaced link is told from one written through.
bool isRegularFile(const std::string& path) {
  return fs::is_regular_file(fs::symlink_status(path));
}

TEST(HostileFiles, AWriterReplacesALinkOrAFifoAtItsTargetAndNeverWritesThroughIt) {
  for (const auto& writer : kWrittenFiles) {
    for (const bool fifo : {false, true}) {
      TempDir dir;
      const std::string outside = dir.path() + "outside.txt";
      WriteFileBytes(outside, "keep me");
      const std::string path = dir.path() + writer.file;
      if (fifo)
        ASSERT_EQ(mkfifo(path.c_str(), 0644), 0);
      else
        fs::create_symlink(outside, path);
      // A writer that opened the planted FIFO for writing would block with no reader, so that
      // failure shows as the test hanging.
      writer.use(path);
      EXPECT_TRUE(isRegularFile(path)) << writer.name << (fifo ? ", FIFO" : ", link");
      // The outside file keeps its bytes only if nothing was written through the link.
      EXPECT_EQ(ReadFileBytes(outside), "keep me") << writer.name;
    }
  }
}

TEST(HostileFiles, NothingPlantedBesideTheTargetIsOpened) {
  // The names an older writer used for its temporary file, and the table's lock file.
  for (const auto& writer : kWrittenFiles) {
    for (const char* besideName : {".new", ".lock"}) {
      for (const bool fifo : {false, true}) {
        TempDir dir;
        const std::string outside = dir.path() + "outside.txt";
        WriteFileBytes(outside, "keep me");
        const std::string path = dir.path() + writer.file;
        // The lock plant always sits at EditorGraphics.lock in the folder, whatever the writer;
        // the other plant is the target's own name with ".new" added.
        const std::string beside = std::string(besideName) == ".lock"
                                       ? dir.path() + "EditorGraphics.lock"
                                       : path + besideName;
        if (fifo)
          ASSERT_EQ(mkfifo(beside.c_str(), 0644), 0);
        else
          fs::create_symlink(outside, beside);
        const std::string what = std::string(writer.name) + ", " + besideName;
        // Writers must succeed with the plant in place, not refuse.
        EXPECT_EQ(ErrorOf([&] { writer.use(path); }), "no error") << what;
        EXPECT_EQ(ReadFileBytes(outside), "keep me") << what;
        // The lock file is the program's own: one planted is replaced, not opened. Anything
        // else beside the target is left alone.
        if (std::string(writer.name) == "entry into the table" &&
            besideName == std::string(".lock")) {
          EXPECT_TRUE(isRegularFile(beside)) << what;
        } else {
          // Exactly one of these holds for the entry as planted, so both checks together show it
          // was neither replaced nor removed.
          EXPECT_EQ(fs::is_fifo(fs::symlink_status(beside)), fifo) << what;
          EXPECT_EQ(fs::is_symlink(fs::symlink_status(beside)), !fifo) << what;
        }
      }
    }
  }
}

}  // namespace
