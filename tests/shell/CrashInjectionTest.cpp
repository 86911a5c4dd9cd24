// Every write the game makes is failed, and killed, at each of its steps: the file on disk is
// always the old one or the new one, whole, and a failed write leaves no temporary file.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <functional>
#include <stdexcept>

#include "platform/TextFile.h"
#include "rules/ScoreTable.h"
#include "rules/SaveFile.h"
#include "rules/ScrambledLines.h"
#include "support/TestApp.h"

namespace {

using platform::WriteStep;
using Lines = std::vector<std::string>;

struct Writer {
  const char* name;
  std::size_t lines;
  std::function<void(const std::string& path)> write;
};

void PrintTo(const Writer& writer, std::ostream* out) {
  *out << writer.name;
}

// The game's writers (the high-score table, saved games) and the line writers under them.
const Lines kNewLines{"Ann", "120", "Bob", "90"};
SavedGame aSavedGame() {
  SavedGame game;
  game.layout.tileCount = 3;
  game.layout.heights[4][6] = 3;
  game.score = 77;
  game.layoutFile = "/data/Layout/Twin Spires.slo";
  return game;
}
ScoreLists aTable() {
  ScoreLists table;
  for (int place = 0; place < kPlaces; ++place) {
    table.names.push_back("Player " + std::to_string(place));
    table.scores.push_back(std::to_string(100 - 10 * place));
  }
  return table;
}
const Writer kWriters[] = {
    {"high scores", 2 * kPlaces, [](const std::string& path) { WriteScoreFile(path, aTable()); }},
    {"saved game", 17, [](const std::string& path) { WriteSavedGame(path, aSavedGame()); }},
    {"scrambled lines", kNewLines.size(),
     [](const std::string& path) { WriteScrambledLines(path, kNewLines); }},
    {"plain lines", kNewLines.size(),
     [](const std::string& path) { platform::WriteLines(path, kNewLines); }},
};

struct InjectedFault : std::runtime_error {
  InjectedFault() : std::runtime_error("injected") {}
};

// Runs action at the step of the given number (0 for the first), counting every step.
class FaultAt {
 public:
  FaultAt(std::size_t number, std::function<void()> action) {
    platform::SetWriteFaultHook([this, number, action = std::move(action)](WriteStep step) {
      steps.push_back(step);
      if (steps.size() == number + 1) action();
    });
  }
  ~FaultAt() { platform::SetWriteFaultHook({}); }
  std::vector<WriteStep> steps;
};

std::vector<std::string> filesIn(const std::string& folder) {
  std::vector<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(folder))
    names.push_back(entry.path().filename().string());
  return names;
}

class CrashInjection : public ::testing::TestWithParam<Writer> {
 protected:
  CrashInjection() {
    const Writer& writer = GetParam();
    // What a whole write leaves, and the steps it goes through.
    FaultAt counter(SIZE_MAX, [] {});
    writer.write(dir.path() + "whole.dat");
    newBytes = ReadFileBytes(dir.path() + "whole.dat");
    steps = counter.steps;
    std::filesystem::remove(dir.path() + "whole.dat");
    WriteFileBytes(path, oldBytes);
  }

  TempDir dir;
  const std::string path = dir.path() + "EditorGraphics.dat";
  const std::string oldBytes = "\xbe\x91\x91\xf2\xf5old table\r\n";
  std::string newBytes;
  std::vector<WriteStep> steps;
};

TEST_P(CrashInjection, GoesThroughEveryStepOfASafeWrite) {
  std::vector<WriteStep> expected{WriteStep::Created};
  expected.insert(expected.end(), GetParam().lines, WriteStep::LineWritten);
  expected.push_back(WriteStep::BeforeRename);
  expected.push_back(WriteStep::Renamed);
  EXPECT_EQ(steps, expected);
}

TEST_P(CrashInjection, FailedWriteLeavesTheOldFileWholeAndNoTemporaryFile) {
  for (std::size_t number = 0; number < steps.size(); ++number) {
    WriteFileBytes(path, oldBytes);
    {
      FaultAt fault(number, [] { throw InjectedFault(); });
      EXPECT_THROW(GetParam().write(path), InjectedFault) << "step " << number;
    }
    const bool renamed = steps[number] == WriteStep::Renamed;
    EXPECT_EQ(ReadFileBytes(path), renamed ? newBytes : oldBytes) << "step " << number;
    EXPECT_EQ(filesIn(dir.path()), Lines{"EditorGraphics.dat"}) << "step " << number;
  }
}

TEST_P(CrashInjection, FailedFirstWriteLeavesNoFile) {
  for (std::size_t number = 0; number + 1 < steps.size(); ++number) {
    std::filesystem::remove(path);
    FaultAt fault(number, [] { throw InjectedFault(); });
    EXPECT_THROW(GetParam().write(path), InjectedFault);
    EXPECT_TRUE(filesIn(dir.path()).empty()) << "step " << number;
  }
}

TEST_P(CrashInjection, KilledWriteLeavesTheOldOrTheNewFileWhole) {
  for (std::size_t number = 0; number < steps.size(); ++number) {
    WriteFileBytes(path, oldBytes);
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      // The process dies on the spot: no destructor, no clean-up.
      FaultAt fault(number, [] { _exit(0); });
      GetParam().write(path);
      _exit(1);
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "not killed at step " << number;
    const bool renamed = steps[number] == WriteStep::Renamed;
    EXPECT_EQ(ReadFileBytes(path), renamed ? newBytes : oldBytes) << "step " << number;
  }
}

INSTANTIATE_TEST_SUITE_P(Writers, CrashInjection, ::testing::ValuesIn(kWriters),
                         [](const auto& writer) {
                           std::string name = writer.param.name;
                           std::erase(name, ' ');
                           return name;
                         });

}  // namespace
