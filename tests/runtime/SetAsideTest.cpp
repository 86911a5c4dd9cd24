#include <gtest/gtest.h>

#include <filesystem>

#include "runtime/SetAside.h"
#include "support/TestApp.h"

namespace {

namespace fs = std::filesystem;

std::string unreadable(const std::string& path, int n) {
  return runtime::UnreadableName(path, n);
}

// A file keeps its bytes at its own path too until it is replaced: a crash before the new
// file is written loses nothing. What cannot have a second name (a folder) moves aside.
TEST(KeepAside, AFileStaysWhereItIsAndAFolderMovesNeverOverAnEarlierOne) {
  TempDir dir;
  const std::string path = dir.path() + "table.dat";
  WriteFileBytes(path, "damaged");
  WriteFileBytes(path + ".unreadable", "older");

  const auto name = [&](int n) { return unreadable(path, n); };
  EXPECT_EQ(runtime::KeepAside(path, name), path + ".unreadable-2");
  EXPECT_EQ(ReadFileBytes(path), "damaged");
  EXPECT_EQ(ReadFileBytes(path + ".unreadable-2"), "damaged");
  EXPECT_EQ(ReadFileBytes(path + ".unreadable"), "older");

  fs::remove(path);
  fs::create_directory(path);
  EXPECT_EQ(runtime::KeepAside(path, name), path + ".unreadable-3");
  EXPECT_FALSE(fs::exists(path));
  EXPECT_TRUE(fs::is_directory(path + ".unreadable-3"));
}

TEST(KeepAside, AFileThatCannotBeKeptStaysAndSaysWhy) {
  TempDir dir;
  const std::string path = dir.path() + "table.dat";
  WriteFileBytes(path, "damaged");
  try {
    runtime::KeepAside(path, [&](int) { return dir.path() + "missing/aside"; });
    FAIL() << "kept in a folder that does not exist";
  } catch (const std::exception& error) {
    EXPECT_NE(std::string(error.what()).find("could not be kept aside"), std::string::npos);
  }
  EXPECT_EQ(ReadFileBytes(path), "damaged");
}

}  // namespace
