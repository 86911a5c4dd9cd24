#include "runtime/FileLock.h"

#include <sys/stat.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>

#include "support/Files.h"

namespace {

namespace fs = std::filesystem;
using runtime::FileLock;
using runtime::LockedTurn;
using std::chrono::milliseconds;

// Whatever is planted at the lock file's name is replaced by a regular file of the program's
// own, never opened: nothing outside is written, and no FIFO is waited on.
TEST(FileLock, ReplacesAnythingButARegularFileAndTakesTheLock) {
  const struct {
    const char* what;
    std::function<void(const std::string& lock, const std::string& outside)> plant;
  } plants[] = {
      {"missing", [](const std::string&, const std::string&) {}},
      {"regular", [](const std::string& lock, const std::string&) { WriteFileBytes(lock, ""); }},
      {"FIFO", [](const std::string& lock,
                  const std::string&) { ASSERT_EQ(mkfifo(lock.c_str(), 0644), 0); }},
      {"link", [](const std::string& lock,
                  const std::string& outside) { fs::create_symlink(outside, lock); }},
      {"dangling link",
       [](const std::string& lock, const std::string& outside) {
         fs::create_symlink(outside + ".gone", lock);
       }},
      {"link to a FIFO",
       [](const std::string& lock, const std::string& outside) {
         ASSERT_EQ(mkfifo((outside + ".fifo").c_str(), 0644), 0);
         fs::create_symlink(outside + ".fifo", lock);
       }},
      {"empty folder",
       [](const std::string& lock, const std::string&) { fs::create_directory(lock); }},
  };
  for (const auto& plant : plants) {
    TempDir dir;
    const std::string lock = dir.path() + "EditorGraphics.lock";
    const std::string outside = dir.path() + "outside.txt";
    WriteFileBytes(outside, "keep me");
    plant.plant(lock, outside);
    {
      const FileLock held(lock, milliseconds(0));
      EXPECT_EQ(held.state(), FileLock::State::Held) << plant.what;
      EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(lock))) << plant.what;
      const FileLock second(lock, milliseconds(0));
      EXPECT_EQ(second.state(), FileLock::State::Busy) << plant.what << ": the lock is real";
    }
    EXPECT_EQ(ReadFileBytes(outside), "keep me") << plant.what;
  }
}

// An update waits for a holder only as long as it is told, and never has to give up: with
// evenIfBusy, or when no lock file can be had at all, it runs without the lock.
TEST(FileLock, AnUpdateRunsUnlessTheLockIsHeldAndItWasToldToWait) {
  TempDir dir;
  const std::string lock = dir.path() + "EditorGraphics.lock";
  int runs = 0;
  const auto update = [&] { ++runs; };
  EXPECT_EQ(runtime::UpdateUnderLock(lock, milliseconds(0), false, update), LockedTurn::Done);
  EXPECT_EQ(runs, 1);
  {
    const LockHolder other(lock);
    EXPECT_EQ(FileLock(lock, milliseconds(30)).state(), FileLock::State::Busy);
    EXPECT_EQ(runtime::UpdateUnderLock(lock, milliseconds(30), false, update), LockedTurn::Busy);
    EXPECT_EQ(runs, 1) << "not run while another program holds the lock";
    EXPECT_EQ(runtime::UpdateUnderLock(lock, milliseconds(30), true, update), LockedTurn::Done);
    EXPECT_EQ(runs, 2);
  }
  // A folder with something in it cannot be replaced: no lock can be had, and nobody holds it.
  fs::remove(lock);
  fs::create_directories(lock + "/inside");
  EXPECT_EQ(FileLock(lock, milliseconds(0)).state(), FileLock::State::Unusable);
  EXPECT_EQ(runtime::UpdateUnderLock(lock, milliseconds(0), false, update), LockedTurn::Done);
  EXPECT_EQ(runs, 3);
}

}  // namespace
