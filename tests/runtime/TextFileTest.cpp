/*
 * Exercises the run time's text file reader and its safe writer. Each reading case runs twice,
 * once from a file in a temporary folder and once from the same bytes in memory, and both must
 * give the same three lines under the Plain or Scrambled rules. The writer tests check that lines
 * end in CR LF and that the target keeps its old bytes until Commit. They also check that no
 * temporary is left behind after a commit, an abandoned write or a very long target name. The last
 * test plants old and young files with temporary-like names and checks which ones
 * RemoveStaleTemporaries deletes.
 */
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <filesystem>

#include "runtime/Errors.h"
#include "runtime/TextFile.h"
#include "support/TestApp.h"

namespace {

using runtime::TextKind;

// Takes the reader by value and calls ReadLn count times. Reads past the end still return lines,
// which the tables expect to be empty.
std::vector<std::string> readLines(runtime::TextFileReader reader, int count) {
  std::vector<std::string> lines;
  for (int i = 0; i < count; ++i) lines.push_back(reader.ReadLn());
  return lines;
}

std::vector<std::string> readLines(const std::string& bytes, TextKind kind, int count) {
  // The folder lives until the return, so the file still exists while the reader built in the
  // return statement reads it.
  TempDir dir;
  WriteFileBytes(dir.path() + "f.txt", bytes);
  return readLines(runtime::TextFileReader(dir.path() + "f.txt", kind), count);
}

using Lines = std::vector<std::string>;

// In Plain text, CR LF and LF end a line, a lone CR is dropped, and byte 26 ends the file.
// Scrambled text keeps both byte 26 and a lone CR as line content.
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
    // A missing file is reported by the constructor itself, as an InOutError that names the path.
    runtime::TextFileReader reader(dir.path() + "missing.txt");
    FAIL();
  } catch (const runtime::InOutError& error) {
    EXPECT_EQ(error.what(), "File not found: " + dir.path() + "missing.txt");
  }
  // A folder at the name gets I/O error 5 rather than being read as a file.
  std::filesystem::create_directory(dir.path() + "folder");
  EXPECT_EQ(ErrorOf([&] { runtime::TextFileReader reader(dir.path() + "folder"); }),
            "I/O error 5: " + dir.path() + "folder is a folder, not a file that can be read");
}

TEST(SafeTextFileWriter, WritesCrLfLinesAndReplacesTheFileWhole) {
  TempDir dir;
  const std::string path = dir.path() + "table.dat";
  WriteFileBytes(path, "old\r\n");
  {
    // The lines go to a separate file, and the target is replaced only at Commit.
    runtime::SafeTextFileWriter writer(path);
    writer.WriteLn("one");
    // Until the commit the old file stands untouched.
    EXPECT_EQ(ReadFileBytes(path), "old\r\n");
    writer.WriteLn("two");
    writer.Commit();
  }
  EXPECT_EQ(ReadFileBytes(path), "one\r\ntwo\r\n");
  // A single entry means only the target is in the folder, so the temporary was either renamed
  // over it or removed.
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.path()), {}), 1)
      << "no temporary file is left";
}

TEST(SafeTextFileWriter, AbandonedWriteLeavesTheOldFile) {
  TempDir dir;
  const std::string path = dir.path() + "table.dat";
  WriteFileBytes(path, "old\r\n");
  {
    runtime::SafeTextFileWriter writer(path);
    // The writer leaves scope without Commit, so its destruction must remove the temporary and
    // keep the old file.
    writer.WriteLn("half");
  }
  EXPECT_EQ(ReadFileBytes(path), "old\r\n");
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.path()), {}), 1)
      << "no temporary file is left";
}

TEST(SafeTextFileWriter, MissingFolderIsAnIoError) {
  TempDir dir;
  try {
    // WriteLines writes and commits in one call. A missing folder fails with I/O error 3, with the
    // system's reason in brackets.
    runtime::WriteLines(dir.path() + "nowhere/x.sav", {"a"});
    FAIL();
  } catch (const runtime::InOutError& error) {
    EXPECT_EQ(error.what(), "I/O error 3: " + dir.path() +
                                "nowhere/x.sav could not be written (no such file or directory)");
  }
}

// The temporary's name is short whatever the target's: a target of the longest name a folder
// allows is replaced all the same.
TEST(SafeTextFileWriter, ReplacesAFileOfTheLongestNameAFolderAllows) {
  TempDir dir;
  // 251 characters plus .sav make a 255-character name, so a temporary named by lengthening the
  // target's name would be over that length.
  const std::string path = dir.path() + std::string(251, 'n') + ".sav";
  WriteFileBytes(path, "old\r\n");
  runtime::WriteLines(path, {"new"});
  EXPECT_EQ(ReadFileBytes(path), "new\r\n");
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.path()), {}), 1);
}

TEST(StaleTemporaries, OnlyOldPlainFilesOfATemporarysNameBesideATargetGo) {
  namespace fs = std::filesystem;
  TempDir dir;
  // Only names for which isSave is true count as targets, so Notes.txt.Ab3dE6 is kept however old
  // it is.
  const auto isSave = [](std::string_view name) { return name.ends_with(".sav"); };
  // Per the cases, .quorvel-Ab3dE6gH.tmp goes but a dash, a wrong length or an extra suffix keeps
  // the file. Of the six-character suffixes after a target, abc123 and Ab3dE6 go while 123456,
  // backup, BACKUP and Ab3-E6 stay. Any file not made old stays too.
  const struct {
    const char* name;
    bool old;
    bool removed;
  } cases[] = {
      {".quorvel-Ab3dE6gH.tmp", true, true},
      {"Evening.sav.Ab3dE6", true, true},
      {".quorvel-Ab3dE6gH.tmp-young", true, false},
      {".quorvel-Ab3dE6g.tmp", true, false},
      {".quorvel-Ab3dE6g-.tmp", true, false},
      {"Evening.sav.Ab3dE", true, false},
      {"Evening.sav.Ab3-E6", true, false},
      {"Evening.sav.backup", true, false},
      {"Evening.sav.BACKUP", true, false},
      {"Evening.sav.123456", true, false},
      {"Evening.sav.abc123", true, true},
      {"Notes.txt.Ab3dE6", true, false},
      {"Evening.sav", true, false},
      {".quorvel-Zz9yY8xX.tmp", false, false},
      {"Morning.sav.Zz9yY8", false, false},
  };
  for (const auto& c : cases) {
    WriteFileBytes(dir.path() + c.name, "x");
    // MakeOld with 120 ages a file, and the pairs of old and young names show that only aged files
    // can go.
    if (c.old) MakeOld(dir.path() + c.name, 120);
  }
  // Of a temporary's name but not a plain file: a folder, a link, a FIFO.
  fs::create_directory(dir.path() + ".quorvel-Folder00.tmp");
  fs::create_symlink(dir.path() + "Evening.sav", dir.path() + "Linked.sav.Link00");
  ASSERT_EQ(::mkfifo((dir.path() + ".quorvel-Fifo0000.tmp").c_str(), 0600), 0);
  for (const char* other : {".quorvel-Folder00.tmp", "Linked.sav.Link00", ".quorvel-Fifo0000.tmp"})
    MakeOld(dir.path() + other, 120);
  runtime::RemoveStaleTemporaries(dir.path(), isSave);
  for (const auto& c : cases) EXPECT_EQ(!fs::exists(dir.path() + c.name), c.removed) << c.name;
  // symlink_status looks at the link itself, so a kept link counts even if its target were gone.
  for (const char* kept : {".quorvel-Folder00.tmp", "Linked.sav.Link00", ".quorvel-Fifo0000.tmp"})
    EXPECT_TRUE(fs::exists(fs::symlink_status(dir.path() + kept))) << kept;
}

}  // namespace
