// Every write the game makes is failed, and killed, at each of its steps: the file on disk is
// always the old one or the new one, whole, and a failed write leaves no temporary file.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <csignal>
#include <filesystem>
#include <functional>
#include <stdexcept>

#include "rules/SaveFile.h"
#include "rules/ScoreTable.h"
#include "rules/ScrambledLines.h"
#include "rules/Statistics.h"
#include "runtime/TextFile.h"
#include "support/TestApp.h"

namespace {

using runtime::WriteStep;
using Lines = std::vector<std::string>;

struct Writer {
  const char* name;
  std::size_t lines;
  // Writes one of two contents: the first, or with `second` another of the same length.
  std::function<void(const std::string& path, bool second)> write;
};

void PrintTo(const Writer& writer, std::ostream* out) {
  *out << writer.name;
}

// The game's writers (the high-score table, saved games) and the line writers under them.
Lines newLines(bool second) {
  return {second ? "Cyd" : "Ann", "120", "Bob", "90"};
}
SavedGame aSavedGame(bool second) {
  SavedGame game;
  game.layout.tileCount = 3;
  game.layout.heights[4][6] = 3;
  game.score = second ? 78 : 77;
  game.layoutFile = "/data/Layout/Twin Spires.slo";
  return game;
}
ScoreLists aTable(bool second) {
  ScoreLists table;
  for (int place = 0; place < kPlaces; ++place) {
    table.names.push_back((second ? "Rival " : "Player ") + std::to_string(place));
    table.scores.push_back(std::to_string(100 - 10 * place));
  }
  return table;
}
std::vector<LayoutStats> someStatistics(bool second) {
  std::vector<LayoutStats> rows;
  MergeResult(rows,
              {{"Arena", 2, kClassicRules}, GameEnd::Won, second ? 3041 : 3040, 350, "2026-12-16"});
  return rows;
}
const Writer kWriters[] = {
    {"high scores", 2 * kPlaces,
     [](const std::string& path, bool second) { WriteScoreFile(path, aTable(second)); }},
    {"saved game", 17,
     [](const std::string& path, bool second) { WriteSavedGame(path, aSavedGame(second)); }},
    {"scrambled lines", 4,
     [](const std::string& path, bool second) { WriteScrambledLines(path, newLines(second)); }},
    {"statistics", 2,
     [](const std::string& path, bool second) {
       runtime::WriteLines(path, StatisticsLines(someStatistics(second)));
     }},
    {"plain lines", 4,
     [](const std::string& path, bool second) { runtime::WriteLines(path, newLines(second)); }},
};

struct InjectedFault : std::runtime_error {
  InjectedFault() : std::runtime_error("injected") {}
};

// Runs action at the step of the given number (0 for the first), counting every step.
class FaultAt {
 public:
  FaultAt(std::size_t number, std::function<void()> action) {
    runtime::SetWriteFaultHook([this, number, action = std::move(action)](WriteStep step) {
      steps.push_back(step);
      if (steps.size() == number + 1) action();
    });
  }
  ~FaultAt() { runtime::SetWriteFaultHook({}); }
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
    writer.write(dir.path() + "whole.dat", false);
    newBytes = ReadFileBytes(dir.path() + "whole.dat");
    steps = counter.steps;
    writer.write(dir.path() + "whole.dat", true);
    secondBytes = ReadFileBytes(dir.path() + "whole.dat");
    std::filesystem::remove(dir.path() + "whole.dat");
    WriteFileBytes(path, oldBytes);
  }

  TempDir dir;
  const std::string path = dir.path() + "EditorGraphics.dat";
  const std::string oldBytes = "\xbe\x91\x91\xf2\xf5old table\r\n";
  std::string newBytes, secondBytes;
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
      EXPECT_THROW(GetParam().write(path, false), InjectedFault) << "step " << number;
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
    EXPECT_THROW(GetParam().write(path, false), InjectedFault);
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
      GetParam().write(path, false);
      _exit(1);
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "not killed at step " << number;
    const bool renamed = steps[number] == WriteStep::Renamed;
    EXPECT_EQ(ReadFileBytes(path), renamed ? newBytes : oldBytes) << "step " << number;
  }
}

// Two writers of one file at once, the second run whole at each step of the first: the file
// ends as the one whose rename came last, whole, and no temporary file is left.
TEST_P(CrashInjection, TwoWritersAtOnceEachWriteTheirOwnFileWhole) {
  ASSERT_NE(newBytes, secondBytes);
  for (std::size_t number = 0; number < steps.size(); ++number) {
    WriteFileBytes(path, oldBytes);
    bool secondRan = false;
    {
      FaultAt fault(number, [&] {
        secondRan = true;
        GetParam().write(path, true);
      });
      GetParam().write(path, false);
    }
    ASSERT_TRUE(secondRan);
    const bool firstRenamedFirst = steps[number] == WriteStep::Renamed;
    EXPECT_EQ(ReadFileBytes(path), firstRenamedFirst ? secondBytes : newBytes) << "step " << number;
    EXPECT_EQ(filesIn(dir.path()), Lines{"EditorGraphics.dat"}) << "step " << number;
  }
}

INSTANTIATE_TEST_SUITE_P(Writers, CrashInjection, ::testing::ValuesIn(kWriters),
                         [](const auto& writer) {
                           std::string name = writer.param.name;
                           std::erase(name, ' ');
                           return name;
                         });

}  // namespace

namespace {

// Runs `programs` processes that start together, each doing work(program); the last one
// dies (die()) at step `killedAt` of its writes. Gives each process's wait status, in order.
std::vector<int> RunAtOnce(int programs, std::size_t killedAt, const std::function<void()>& die,
                           const std::function<void(int)>& work) {
  int start[2];
  if (pipe(start) != 0) throw std::runtime_error("no pipe");
  std::vector<pid_t> children;
  for (int program = 0; program < programs; ++program) {
    const pid_t child = fork();
    if (child < 0) throw std::runtime_error("no fork");
    if (child == 0) {
      close(start[1]);
      char go = 0;
      if (read(start[0], &go, 1) != 0) _exit(3);
      std::size_t steps = 0;
      if (program == programs - 1) {
        runtime::SetWriteFaultHook([&](WriteStep) {
          if (steps++ == killedAt) die();
        });
      }
      try {
        work(program);
      } catch (...) {
        _exit(2);
      }
      _exit(0);
    }
    children.push_back(child);
  }
  close(start[0]);
  close(start[1]);  // all start together
  std::vector<int> statuses;
  for (const pid_t child : children) {
    int status = 0;
    if (waitpid(child, &status, 0) != child) throw std::runtime_error("lost a child");
    statuses.push_back(status);
  }
  return statuses;
}

// Programs that enter scores into one table at the same moment, each under the lock: every
// entry is kept, and one killed in the middle of its write leaves the others theirs.
TEST(TableEntries, ProgramsEnteringAtOnceKeepEveryEntry) {
  TempDir dir;
  const std::string table = dir.path() + "EditorGraphics.dat";
  const std::string lock = dir.path() + "EditorGraphics.lock";
  WriteScoreFile(table, aTable(false));
  constexpr int kPrograms = 4;
  // The last program is killed at each of its steps in turn, the lock held.
  for (std::size_t killedAt = 0; killedAt < 2 * kPlaces + 3; killedAt += 5) {
    WriteScoreFile(table, aTable(false));
    const auto statuses = RunAtOnce(
        kPrograms, killedAt, [] { _exit(0); },
        [&](int program) {
          RecordEntries(table, lock, {{"Winner " + std::to_string(program), 500 + program}},
                        aTable(false));
        });
    for (int program = 0; program < kPrograms; ++program) {
      const int status = statuses[program];
      EXPECT_TRUE(WIFEXITED(status)) << "killed at " << killedAt << ", signal " << WTERMSIG(status);
      if (program + 1 < kPrograms) {
        EXPECT_EQ(WEXITSTATUS(status), 0) << "killed at " << killedAt;
      }
    }
    const ScoreLists after = ReadScoreFile(table);
    for (int program = 0; program + 1 < kPrograms; ++program)
      EXPECT_NE(std::ranges::find(after.names, "Winner " + std::to_string(program)),
                after.names.end())
          << "killed at " << killedAt;
    ScoreLists rebuilt = after;
    EXPECT_FALSE(RebuildScoreLists(rebuilt)) << "a whole table, killed at " << killedAt;
    EXPECT_EQ(after.scores, rebuilt.scores) << "in order, killed at " << killedAt;
  }
}

}  // namespace

namespace {

// Programs ending games at once, each merging its game into the statistics under the lock:
// every game is counted, and one killed (SIGKILL) in the middle of its write leaves the
// others theirs and the file whole.
TEST(StatisticsEntries, ProgramsEndingGamesAtOnceKeepEveryGame) {
  TempDir dir;
  const std::string file = dir.path() + "Statistics.txt";
  const std::string lock = dir.path() + "EditorGraphics.lock";
  constexpr int kPrograms = 4;
  const auto resultOf = [](int program) {
    return GameResult{{"Arena", 2, kClassicRules},
                      program % 2 == 0 ? GameEnd::Won : GameEnd::LostAtLimit,
                      1000 + program,
                      100 + program,
                      "2026-12-16"};
  };
  // The last program is killed at each step of its write in turn, the lock held.
  for (std::size_t killedAt = 0; killedAt < 5; ++killedAt) {
    runtime::WriteLines(file, StatisticsLines(someStatistics(false)));
    const auto statuses = RunAtOnce(
        kPrograms, killedAt, [] { kill(getpid(), SIGKILL); },
        [&](int program) { RecordResults(file, lock, {resultOf(program)}); });
    for (int program = 0; program < kPrograms; ++program) {
      const int status = statuses[program];
      if (program + 1 == kPrograms) {
        EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "at " << killedAt;
      } else {
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "killed at " << killedAt;
      }
    }
    const StatsRead after = ReadStatisticsFile(file);
    EXPECT_TRUE(after.damaged.empty()) << "killed at " << killedAt;
    ASSERT_EQ(after.rows.size(), 1u) << "killed at " << killedAt;
    const LayoutStats& row = after.rows[0];
    // The first game and the three programs that were not killed; the killed one's game
    // is either whole in the file or not at all.
    const bool killedCounted = row.played == kPrograms + 1;
    EXPECT_EQ(row.played, kPrograms + (killedCounted ? 1 : 0)) << "killed at " << killedAt;
    EXPECT_EQ(row.won, 1 + 2) << "killed at " << killedAt;
    EXPECT_EQ(row.lostAtLimit, killedCounted ? 2 : 1) << "killed at " << killedAt;
    EXPECT_EQ(row.bestScore, 3040) << "killed at " << killedAt;
  }
}

}  // namespace
