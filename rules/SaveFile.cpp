/*
 * Writes and reads saved games as scrambled lines: the layout's 13 lines, then the score, layout
 * path, difficulty and seconds, and optionally a marker followed by the Balanced lines. A layout
 * path inside the data folder is stored relative to it. On reading, the path is mapped back into
 * the folder, and a file name that no longer resolves falls back to the same name in the layouts
 * folder. Save names are checked here before they become file names.
 */
#include "rules/SaveFile.h"

#include <algorithm>
#include <filesystem>
#include <iterator>
#include <utility>
#include <vector>

#include "rules/DataFolder.h"
#include "rules/ScrambledLines.h"
#include "runtime/Convert.h"
#include "runtime/Errors.h"
#include "runtime/TextFile.h"
#include "runtime/Utf8.h"

namespace {
constexpr std::size_t kLines = 17;
constexpr LayoutUse kKind = LayoutUse::SavedGame;
}  // namespace

// Each stack's height is its top layer. The count is taken as given, not summed, and a count that
// differs from the heights makes ReadLayout refuse the save later.
Layout LayoutOfBoard(const BoardGrid& board, std::int32_t pieceCount) {
  Layout layout;
  layout.tileCount = pieceCount;
  for (int c = 1; c <= kColumns; ++c)
    for (int r = 1; r <= kRows; ++r)
      layout.heights[c - 1][r - 1] = static_cast<std::int8_t>(board.TopLayer(c, r));
  return layout;
}

namespace {
std::string storedLayoutPath(const std::string& layoutFile, const std::string& dataDir) {
  // The prefix test is on the text: with dataDir "/data/", "/data/Layout/a.lay" is stored as
  // "Layout/a.lay".
  if (!dataDir.empty() && layoutFile.starts_with(dataDir)) return layoutFile.substr(dataDir.size());
  return layoutFile;
}

// A path as the game's first platform wrote it: with backslashes or a drive letter, and not
// one of this system's absolute paths.
bool isWindowsPath(const std::string& stored) {
  const auto letter = [](char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); };
  const bool drive = stored.size() >= 2 && letter(stored[0]) && stored[1] == ':';
  // stored must not be empty, which layoutPathInFolder checks first. A leading slash rules a path
  // out even when it holds backslashes.
  return stored.front() != '/' && (drive || stored.find('\\') != std::string::npos);
}

std::string layoutPathInFolder(const std::string& stored, const std::string& dataDir) {
  namespace fs = std::filesystem;
  // With no data folder or no stored path there is nothing to resolve against, so the text comes
  // back unchanged.
  if (dataDir.empty() || stored.empty()) return stored;
  const fs::path path(stored);
  std::error_code ignored;
  const auto namesSomething = [&](const std::string& file) {
    // symlink_status makes a dangling link count as present, and the error code overload keeps a
    // failed lookup from throwing.
    return fs::exists(fs::symlink_status(file, ignored));
  };
  if (isWindowsPath(stored)) {
    const std::string here = dataDir + stored;
    // The name follows the last backslash, slash or drive colon: "C:\Games\Tower.lay" gives
    // "Tower.lay", and "C:" alone gives empty text, which keeps the joined path.
    const std::string name = stored.substr(stored.find_last_of("\\/:") + 1);
    // Written where the game began, such a path names nothing here: the layout of its file
    // name in Layout/ stands in, so that the comment and a restart name a layout file.
    return namesSomething(here) || name.empty() ? here : LayoutsFolder(dataDir) + name;
  }
  // A relative path is joined to dataDir without checking that the file is there.
  if (path.is_relative()) return dataDir + stored;
  // An absolute path that names nothing falls back to its file name in the layouts folder, and
  // stays as written when that is missing too.
  if (namesSomething(stored)) return stored;
  const std::string moved = LayoutsFolder(dataDir) + path.filename().string();
  return namesSomething(moved) ? moved : stored;
}
}  // namespace

void WriteSavedGame(const std::string& path, const SavedGame& game, const std::string& dataDir) {
  // Plain 0xF5 scrambles into a line feed and 0xFF into the end of the text.
  if (game.layoutFile.find_first_of("\xf5\xff") != std::string::npos)
    throw runtime::RuntimeError("A saved game cannot keep the layout path " + game.layoutFile +
                                ", whose name is not UTF-8");
  // The tile count and then one line per row with a digit per column, the same form ReadLayout
  // parses back.
  std::vector<std::string> lines{runtime::IntToStr(game.layout.tileCount)};
  for (int r = 1; r <= kRows; ++r) {
    std::string row;
    // Heights run from 0 to 5 on a board of 5 layers, so '0' plus a height is always a single
    // digit.
    for (int c = 1; c <= kColumns; ++c) row += static_cast<char>('0' + game.layout.Height(c, r));
    lines.push_back(row);
  }
  lines.push_back(runtime::IntToStr(game.score));
  lines.push_back(storedLayoutPath(game.layoutFile, dataDir));
  lines.push_back(runtime::IntToStr(game.difficulty));
  lines.push_back(runtime::IntToStr(game.seconds));
  if (game.balanced) {
    lines.push_back(kBalancedMark);
    std::ranges::copy(BalancedLines(*game.balanced), std::back_inserter(lines));
  }
  WriteScrambledLines(path, lines);
}

SavedGame ReadSavedGame(const std::string& path, const std::string& dataDir) {
  SavedGame game = ReadSavedGameBytes(runtime::ReadWholeFile(path), path);
  // Only the path is mapped to this system; the rest of the game comes back as parsed from the
  // bytes.
  game.layoutFile = layoutPathInFolder(game.layoutFile, dataDir);
  return game;
}

SavedGame ReadSavedGameBytes(std::string bytes, const std::string& path) {
  // This reader only counts the first 17 lines. It is then left after them, for the Balanced
  // marker check below.
  auto file = ScrambledFileReader::FromBytes(bytes);
  std::vector<std::string> lines;
  while (!file.Eof() && lines.size() < kLines) lines.push_back(file.ReadLn());
  // Fewer than 17 lines is refused before any field is parsed, so the indexing below stays in
  // range.
  if (lines.size() < kLines)
    RefusePlayFile(kKind, path,
                   "it has " + std::to_string(lines.size()) + " lines, and a saved game has 17");
  SavedGame game;
  auto layoutLines = ScrambledFileReader::FromBytes(std::move(bytes));
  game.layout = ReadLayout(layoutLines, path, kKind);
  game.score = NumberOfPlayFile(kKind, path, "its score", lines[13]);
  game.layoutFile = lines[14];
  const std::int32_t difficulty = NumberOfPlayFile(kKind, path, "its difficulty", lines[15]);
  // The piece timer's interval comes from it: 0 or less would drop tiles without a pause.
  if (difficulty < 1 || difficulty > 3)
    RefusePlayFile(
        kKind, path,
        "its difficulty is " + std::to_string(difficulty) + ", and difficulties run from 1 to 3");
  game.difficulty = static_cast<std::int8_t>(difficulty);
  game.seconds = NumberOfPlayFile(kKind, path, "its time in seconds", lines[16]);
  if (!file.Eof() && file.ReadLn() == kBalancedMark)
    game.balanced = ReadBalancedLines(file, game.layout, game.difficulty, path);
  return game;
}

std::optional<std::string> SaveNameFault(std::string_view name) {
  if (name.empty()) return "A save needs a name.";
  // Length is counted by CharacterCount rather than by bytes, so a name of multi-byte UTF-8
  // letters is judged by its letters.
  if (runtime::CharacterCount(name) > kSaveNameLength) return "A name has at most 30 characters.";
  if (name.front() == '.') return "A name cannot begin with a dot.";
  // Together with the dot test, this keeps the name a plain file name inside the saves folder.
  if (name.find_first_of("/\\") != std::string_view::npos) return "A name cannot hold / or \\.";
  // Bytes below 32 and 127 count as control. Bytes of 128 and above, as in UTF-8 letters, pass
  // because each char is read as unsigned.
  const auto control = [](char c) { return static_cast<unsigned char>(c) < 32 || c == 127; };
  if (std::ranges::any_of(name, control)) return "A name cannot hold control characters.";
  return std::nullopt;
}
