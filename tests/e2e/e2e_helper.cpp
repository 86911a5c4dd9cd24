// Writes and reads the game's scrambled files for the end-to-end test, with the game's own code.
#include <cmath>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <string>
#include <vector>

#include "rules/GameNumber.h"
#include "rules/GameState.h"
#include "rules/LayoutFile.h"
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

// A Balanced game of the layout at Master, one drop short of being lost without progress.
int writeBalancedSave(const std::string& path, const std::string& layoutFile) {
  GameState state;
  Pcg32 random(7);
  state.Rules = RuleSet::Balanced;
  state.Difficulty = 3;
  state.LayoutFile = layoutFile;
  DealLayout(state, ReadLayout(layoutFile), random);
  state.DropsSinceLow = NoProgressLimit(3) - 1;
  WriteSavedGame(path, SnapshotOf(state));
  return 0;
}

// The first game number whose deal of the layout at this difficulty is lost at once or at its
// first tick, as the game deals a typed number; 0 if none is.
int stallingNumber(const std::string& layoutFile, const std::string& difficulty) {
  const Layout layout = ReadLayout(layoutFile);
  for (std::uint32_t number = kFirstGameNumber; number <= kLastGameNumber; ++number) {
    GameState state;
    state.LayoutFile = layoutFile;
    state.Difficulty = static_cast<std::int8_t>(std::stoi(difficulty));
    Pcg32 random = GeneratorOfGame(number);
    DealLayout(state, layout, random);
    if (!state.Ended()) Tick(state, PieceInterval(state.Difficulty), random);
    if (state.Ended()) {
      std::printf("%u\n", number);
      return 0;
    }
  }
  std::printf("0\n");
  return 1;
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

// The detail of a screenshot (a binary PPM): the standard deviation of the Laplacian of its
// grey levels. An enlarged picture carries about as much as the small one it came from.
int edgeEnergy(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::string magic;
  int width = 0, height = 0, depth = 0;
  in >> magic >> width >> height >> depth;
  in.get();
  if (magic != "P6" || depth != 255 || width < 3 || height < 3) return 1;
  std::vector<unsigned char> rgb(static_cast<std::size_t>(width) * height * 3);
  in.read(reinterpret_cast<char*>(rgb.data()), static_cast<std::streamsize>(rgb.size()));
  std::vector<double> grey(static_cast<std::size_t>(width) * height);
  for (std::size_t i = 0; i < grey.size(); ++i)
    grey[i] = 0.299 * rgb[3 * i] + 0.587 * rgb[3 * i + 1] + 0.114 * rgb[3 * i + 2];
  double sum = 0, squares = 0;
  double count = 0;
  for (int y = 1; y + 1 < height; ++y)
    for (int x = 1; x + 1 < width; ++x) {
      const std::size_t i = static_cast<std::size_t>(y) * width + x;
      const double laplacian =
          4 * grey[i] - grey[i - 1] - grey[i + 1] - grey[i - width] - grey[i + width];
      sum += laplacian;
      squares += laplacian * laplacian;
      ++count;
    }
  const double mean = sum / count;
  std::printf("%.4f\n", std::sqrt(squares / count - mean * mean));
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  try {
    if (argc == 5 && std::strcmp(argv[1], "write-layout") == 0)
      return writeLayout(argv[2], argv[3], argv[4]);
    if (argc == 3 && std::strcmp(argv[1], "read-scores") == 0) return readScores(argv[2]);
    if (argc == 4 && std::strcmp(argv[1], "stalling-number") == 0)
      return stallingNumber(argv[2], argv[3]);
    if (argc == 4 && std::strcmp(argv[1], "write-balanced-save") == 0)
      return writeBalancedSave(argv[2], argv[3]);
    if (argc == 3 && std::strcmp(argv[1], "edge-energy") == 0) return edgeEnergy(argv[2]);
    if (argc == 3 && std::strcmp(argv[1], "write-low-scores") == 0) return writeLowScores(argv[2]);
  } catch (const std::exception& error) {
    std::fprintf(stderr, "%s\n", error.what());
    return 1;
  }
  std::fprintf(stderr,
               "usage: e2e_helper write-layout FILE COUNT FIRST-ROW | read-scores FILE | "
               "stalling-number LAYOUT DIFFICULTY | write-balanced-save FILE LAYOUT | "
               "write-low-scores FILE | edge-energy FILE.ppm\n");
  return 2;
}
