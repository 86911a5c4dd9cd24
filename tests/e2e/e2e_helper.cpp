// Writes and reads the game's scrambled files for the end-to-end test, with the game's own code.
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "rules/ScrambledLines.h"

namespace {

int writeLayout(const std::string& path, const std::string& count, const std::string& firstRow) {
  std::vector<std::string> lines{count, firstRow};
  for (int r = 2; r <= 12; ++r) lines.emplace_back(16, '0');
  WriteScrambledLines(path, lines);
  return 0;
}

// Ten places a single pair can beat: scores 9 down to 0.
int writeLowScores(const std::string& path) {
  std::vector<std::string> lines;
  for (int place = 1; place <= 10; ++place) {
    lines.push_back("Old " + std::to_string(place));
    lines.push_back(std::to_string(10 - place));
  }
  WriteScrambledLines(path, lines);
  return 0;
}

int readScores(const std::string& path) {
  ScrambledFileReader file(path);
  for (int place = 1; place <= 10; ++place) {
    const std::string name = file.ReadLn();
    const std::string score = file.ReadLn();
    std::printf("%s %s\n", name.c_str(), score.c_str());
  }
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  try {
    if (argc == 5 && std::strcmp(argv[1], "write-layout") == 0)
      return writeLayout(argv[2], argv[3], argv[4]);
    if (argc == 3 && std::strcmp(argv[1], "read-scores") == 0) return readScores(argv[2]);
    if (argc == 3 && std::strcmp(argv[1], "write-low-scores") == 0) return writeLowScores(argv[2]);
  } catch (const std::exception& error) {
    std::fprintf(stderr, "%s\n", error.what());
    return 1;
  }
  std::fprintf(stderr,
               "usage: e2e_helper write-layout FILE COUNT FIRST-ROW | read-scores FILE | "
               "write-low-scores FILE\n");
  return 2;
}
