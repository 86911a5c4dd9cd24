/*
 * Tests Crypt, which complements each byte of a line and stops at byte 0 or byte 255, and the
 * scrambled line file written by WriteScrambledLines and read back by ScrambledFileReader.
 */
#include <gtest/gtest.h>

#include "rules/ScrambledLines.h"
#include "support/Files.h"

namespace {

TEST(ScrambledLines, ComplementsEachByteUpToTheEnds) {
  using namespace std::string_literals;
  // Complementing gives 255 - 0x61 = 0x9e for a, and applying it a second time restores the line.
  const struct {
    const char* name;
    std::string line;
    std::string expected;
  } cases[] = {
      {"empty", "", ""},
      {"abc", "abc", "\x9e\x9d\x9c"},
      {"back again", "\x9e\x9d\x9c", "abc"},
      {"byte 0 ends the input", "ab\0cd"s, "\x9e\x9d"},
      {"byte 255 ends the output",
       "ab\xff"
       "cd",
       "\x9e\x9d"},
  };
  for (const auto& c : cases) EXPECT_EQ(Crypt(c.line), c.expected) << c.name;
}

TEST(ScrambledLines, LeavesItsArgumentAlone) {
  const std::string line = "abc";
  (void)Crypt(line);
  EXPECT_EQ(line, "abc");
}

TEST(ScrambledLines, BringsBackEveryUtf8Line) {
  TempDir dir;
  const std::string path = dir.path() + "lines.dat";
  // 0xE5 scrambles to byte 26 and 0xF2 to CR: neither may end a line or the file.
  const std::vector<std::string> lines = {"Spieler",
                                          "\xe5\xb1\xb1\xe7\x94\xb0 \xe5\xa4\xaa\xe9\x83\x8e",
                                          "\xf2\x80\x80\x80",
                                          "",
                                          "C:/Saves/\xe6\xa1\x9c.sav",
                                          "-12"};
  WriteScrambledLines(path, lines);
  const std::string bytes = ReadFileBytes(path);
  // Spieler is scrambled byte by byte, while the CR LF that ends the line is written plain.
  EXPECT_EQ(bytes.substr(0, 9), "\xac\x8f\x96\x9a\x93\x9a\x8d\r\n");
  ScrambledFileReader reader(path);
  for (const auto& line : lines) EXPECT_EQ(reader.ReadLn(), line);
  // Past the last line ReadLn returns an empty text.
  EXPECT_EQ(reader.ReadLn(), "");
}

}  // namespace
