/*
 * Writes and reads the Balanced part of a save: one counters line, kRows lines of stack faces, a
 * queue line and an optional game-number line. Each face is the character of kFaceDigits at the
 * tile's kind, '0' for an empty layer, and cells off the footprint are "-----". The reader checks
 * every value against the layout and difficulty from the 17 lines, and the first mismatch refuses
 * the whole file through RefusePlayFile.
 */
#include "rules/BalancedSave.h"

#include <sstream>
#include <string_view>

#include "rules/GameNumber.h"
#include "rules/LayoutFile.h"
#include "rules/RuleSet.h"
#include "rules/ScrambledLines.h"
#include "runtime/Utf8.h"

namespace {

// A kind is its index here: '0' is empty, '9' kind 9, 'a' kind 10.
constexpr std::string_view kFaceDigits = "0123456789abcdefghijklmnopqrstuvwxyz";
constexpr std::string_view kOffFootprint = "-----";
constexpr LayoutUse kKind = LayoutUse::SavedGame;
constexpr std::string_view kNumberWord = "Game ";

std::string rowLine(const BalancedPosition& position, int r) {
  std::string line;
  for (int c = 1; c <= kColumns; ++c) {
    if (c > 1) line += ' ';
    // The footprint is indexed by column then row, each from 0.
    if (!position.footprint[c - 1][r - 1]) {
      line += kOffFootprint;
      continue;
    }
    // One character per layer, bottom layer first.
    for (int l = 1; l <= kLayers; ++l) line += kFaceDigits[position.board(c, r, l)];
  }
  return line;
}

class Reader {
 public:
  Reader(ScrambledFileReader& file, const std::string& path) : file_(file), path_(path) {}

  [[noreturn]] void refuse(const std::string& reason) const {
    // Every reason begins "its Balanced part ...", so the player can see which part of the save
    // failed.
    RefusePlayFile(kKind, path_, "its Balanced part " + reason);
  }

  std::string line() { return file_.ReadLn(); }

  std::int32_t number(std::istringstream& words, const char* what) {
    std::string word;
    words >> word;
    return NumberOfPlayFile(kKind, path_, std::string("its ") + what, word);
  }

  // A face of 1 to kindCount; 0 too where empty is allowed.
  int face(char digit, int kindCount, bool emptyAllowed, const std::string& where) const {
    const auto at = kFaceDigits.find(digit);
    // A character outside kFaceDigits becomes -1, below every allowed minimum, so it is refused.
    const int kind = at == std::string_view::npos ? -1 : static_cast<int>(at);
    if (kind > kindCount || kind < (emptyAllowed ? 0 : 1))
      refuse("has the face '" + runtime::ShortQuote(std::string(1, digit)) + "' " + where);
    return kind;
  }

 private:
  ScrambledFileReader& file_;
  const std::string& path_;
};

std::string cellName(int c, int r) {
  return "at column " + std::to_string(c) + ", row " + std::to_string(r);
}

}  // namespace

std::vector<std::string> BalancedLines(const BalancedPosition& position) {
  std::vector<std::string> lines{
      std::to_string(position.kindCount) + " " + std::to_string(position.maxPieces) + " " +
      std::to_string(position.lowestCount) + " " + std::to_string(position.dropsSinceLow)};
  for (int r = 1; r <= kRows; ++r) lines.push_back(rowLine(position, r));
  std::string queue;
  for (const std::int8_t kind : position.queue) queue += kFaceDigits[kind];
  lines.push_back(queue);
  // A game number of 0 writes no line, which the reader takes as a game without a number.
  if (position.gameNumber != 0)
    lines.push_back(std::string(kNumberWord) + std::to_string(position.gameNumber));
  return lines;
}

BalancedPosition ReadBalancedLines(ScrambledFileReader& file, const Layout& stacks, int difficulty,
                                   const std::string& path) {
  Reader read(file, path);
  BalancedPosition position;
  std::istringstream counters(read.line());
  position.kindCount = read.number(counters, "kind count");
  position.maxPieces = read.number(counters, "loss limit");
  position.lowestCount = read.number(counters, "lowest tile count");
  position.dropsSinceLow = read.number(counters, "drops since the lowest count");
  if (position.kindCount < 1 || position.kindCount > kMaxKinds)
    read.refuse("has " + std::to_string(position.kindCount) + " kinds of tile");
  // maxPieces must exceed the layout's tile count, lowestCount must lie between 0 and that count,
  // and dropsSinceLow must be below the difficulty's NoProgressLimit.
  if (position.maxPieces <= stacks.tileCount || position.lowestCount > stacks.tileCount ||
      position.lowestCount < 0 || position.dropsSinceLow < 0 ||
      position.dropsSinceLow >= NoProgressLimit(difficulty))
    read.refuse("has counters that do not fit its " + std::to_string(stacks.tileCount) + " tiles");
  for (int r = 1; r <= kRows; ++r) {
    const std::string line = read.line();
    // kColumns groups of kLayers faces with single spaces between them: 16 × 6 − 1 = 95
    // characters.
    if (line.size() != kColumns * (kLayers + 1) - 1)
      read.refuse("row " + std::to_string(r) + " is not 16 stacks of five faces");
    for (int c = 1; c <= kColumns; ++c) {
      // Column c starts at (c−1) × 6, so column 3 starts at character 12.
      const std::string_view group =
          std::string_view(line).substr((c - 1) * (kLayers + 1), kLayers);
      // Off-footprint cells read no faces, so their stacks must match a height of 0 in the layout.
      const bool on = group != kOffFootprint;
      position.footprint[c - 1][r - 1] = on;
      for (int l = 1; on && l <= kLayers; ++l)
        position.board(c, r, l) = read.face(group[l - 1], position.kindCount, true, cellName(c, r));
      const int top = position.board.TopLayer(c, r);
      // Each stack's top must match the height that the 17 lines give the same cell.
      if (top != stacks.Height(c, r)) read.refuse("differs from the stack " + cellName(c, r));
      // Every layer below the top must hold a tile.
      for (int l = 1; l < top; ++l)
        if (position.board(c, r, l) == 0) read.refuse("has a gap in the stack " + cellName(c, r));
    }
  }
  const std::string queue = read.line();
  if (queue.size() != kQueueLength) read.refuse("has no queue of 30 faces");
  // Queue faces must be kinds from 1 to kindCount; an empty face is refused here.
  for (int i = 0; i < kQueueLength; ++i)
    position.queue[i] =
        static_cast<std::int8_t>(read.face(queue[i], position.kindCount, false, "in its queue"));
  // Saves made before games had numbers end here.
  const std::string number = read.line();
  if (number.empty()) return position;
  const auto parsed = number.starts_with(kNumberWord)
                          ? ParseGameNumber(std::string_view(number).substr(kNumberWord.size()))
                          : std::nullopt;
  if (!parsed)
    read.refuse("has '" + runtime::ShortQuote(number) + "' where its game number belongs");
  position.gameNumber = *parsed;
  return position;
}
