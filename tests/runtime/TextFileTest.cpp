#include <gtest/gtest.h>

#include <filesystem>

#include "runtime/Errors.h"
#include "runtime/TextFile.h"
#include "support/TestApp.h"

namespace {

using runtime::TextKind;

std::vector<std::string> readLines(runtime::TextFileReader reader, int count) {
  std::vector<std::string> lines;
  for (int i = 0; i < count; ++i) lines.push_back(reader.ReadLn());
  return lines;
}

std::vector<std::string> readLines(const std::string& bytes, TextKind kind, int count) {
  TempDir dir;
  WriteFileBytes(dir.path() + "f.txt", bytes);
  return readLines(runtime::TextFileReader(dir.path() + "f.txt", kind), count);
}

using Lines = std::vector<std::string>;

TEST(TextFileReader, FollowsTheLineRules) {
  const struct {
    const char* name;
    std::string bytes;
    TextKind kind;
    Lines expected;
  } cases[] = {
      {"CR LF", "a\r\nb\r\n", TextKind::Plain, {"a", "b", ""}},
      {"LF", "a\nb\n", TextKind::Plain, {"a", "b", ""}},
      {"no final end", "a\nb", TextKind::Plain, {"a", "b", ""}},
      {"lone CR dropped", "a\rb\r\nc", TextKind::Plain, {"ab", "c", ""}},
      {"byte 26 ends the file",
       "a\r\nb\x1a"
       "c\r\nd\r\n",
       TextKind::Plain,
       {"a", "b", ""}},
      {"past the end", "", TextKind::Plain, {"", "", ""}},
      {"empty lines", "\r\n\r\nx", TextKind::Plain, {"", "", "x"}},
      {"scrambled keeps 26",
       "a\x1a"
       "b\r\nc",
       TextKind::Scrambled,
       {"a\x1a"
        "b",
        "c", ""}},
      {"scrambled keeps lone CR", "a\rb\r\n", TextKind::Scrambled, {"a\rb", "", ""}},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(readLines(c.bytes, c.kind, 3), c.expected) << c.name;
    // Bytes in memory read as the file that holds them.
    EXPECT_EQ(readLines(runtime::TextFileReader::FromBytes(c.bytes, c.kind), 3), c.expected)
        << c.name;
  }
}

TEST(TextFileReader, ReportsMissingAndUnreadableFiles) {
  TempDir dir;
  try {
    runtime::TextFileReader reader(dir.path() + "missing.txt");
    FAIL();
  } catch (const runtime::InOutError& error) {
    EXPECT_EQ(error.what(), "File not found: " + dir.path() + "missing.txt");
  }
  std::filesystem::create_directory(dir.path() + "folder");
  EXPECT_EQ(ErrorOf([&] { runtime::TextFileReader reader(dir.path() + "folder"); }),
            "I/O error 5: " + dir.path() + "folder is a folder, not a file that can be read");
}

TEST(SafeTextFileWriter, WritesCrLfLinesAndReplacesTheFileWhole) {
  TempDir dir;
  const std::string path = dir.path() + "table.dat";
  WriteFileBytes(path, "old\r\n");
  {
    runtime::SafeTextFileWriter writer(path);
    writer.WriteLn("one");
    // Until the commit the old file stands untouched.
    EXPECT_EQ(ReadFileBytes(path), "old\r\n");
    writer.WriteLn("two");
    writer.Commit();
  }
  EXPECT_EQ(ReadFileBytes(path), "one\r\ntwo\r\n");
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.path()), {}), 1)
      << "no temporary file is left";
}

TEST(SafeTextFileWriter, AbandonedWriteLeavesTheOldFile) {
  TempDir dir;
  const std::string path = dir.path() + "table.dat";
  WriteFileBytes(path, "old\r\n");
  {
    runtime::SafeTextFileWriter writer(path);
    writer.WriteLn("half");
  }
  EXPECT_EQ(ReadFileBytes(path), "old\r\n");
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.path()), {}), 1)
      << "no temporary file is left";
}

TEST(SafeTextFileWriter, MissingFolderIsAnIoError) {
  TempDir dir;
  try {
    runtime::WriteLines(dir.path() + "nowhere/x.sav", {"a"});
    FAIL();
  } catch (const runtime::InOutError& error) {
    EXPECT_EQ(error.what(), "I/O error 3: " + dir.path() +
                                "nowhere/x.sav could not be written (no such file or directory)");
  }
}

}  // namespace
