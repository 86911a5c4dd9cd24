/*
 * Reads a layout from a scrambled file: first the tile count, then 12 lines with one height digit
 * per column. Any value that is not a number, is out of range or disagrees with the rest is
 * refused through RefusePlayFile, which raises a runtime error naming the file. Saved games use
 * the same reader, with their own wording in messages and without the check that the game can end.
 */
#include "rules/LayoutFile.h"

#include "rules/ScrambledLines.h"
#include "runtime/Convert.h"
#include "runtime/Errors.h"
#include "runtime/Utf8.h"

namespace {

std::string nameOf(LayoutUse use) {
  return use == LayoutUse::NewGame ? "layout file" : "saved game";
}

}  // namespace

void RefusePlayFile(LayoutUse use, const std::string& path, const std::string& reason) {
  throw runtime::RuntimeError("The " + nameOf(use) + " " + path + " cannot be played: " + reason);
}

std::int32_t NumberOfPlayFile(LayoutUse use, const std::string& path, const std::string& what,
                              const std::string& text) {
  try {
    return runtime::StrToInt(text);
  } catch (const runtime::ConvertError&) {
    // RefusePlayFile never returns, so control cannot run off the end of this function after the
    // catch.
    RefusePlayFile(use, path, what + " is '" + runtime::ShortQuote(text) + "', not a whole number");
  }
}

Layout ReadLayout(const std::string& path, LayoutUse use) {
  ScrambledFileReader file(path);
  return ReadLayout(file, path, use);
}

Layout ReadLayout(ScrambledFileReader& file, const std::string& path, LayoutUse use) {
  const auto refuse = [&](const std::string& reason) { RefusePlayFile(use, path, reason); };
  Layout layout;
  layout.tileCount = NumberOfPlayFile(use, path, "its tile count", file.ReadLn());
  for (int r = 1; r <= kRows; ++r) {
    const std::string line = file.ReadLn();
    for (int c = 1; c <= kColumns; ++c) {
      // A row shorter than 16 characters gives empty text for its missing columns rather than
      // calling substr past the line's end.
      const std::string digit = c <= static_cast<int>(line.size()) ? line.substr(c - 1, 1) : "";
      const std::string stack =
          "the stack at column " + std::to_string(c) + ", row " + std::to_string(r);
      // Each stack is one character, so a height has at most one digit before the layer check.
      const std::int32_t height = NumberOfPlayFile(use, path, stack, digit);
      if (height < 0 || height > kLayers)
        refuse(stack + " is " + std::to_string(height) + " high, and the board has 5 layers");
      layout.heights[c - 1][r - 1] = static_cast<std::int8_t>(height);
    }
  }
  // The sum is taken only after every row has been read, so a bad height is reported before any
  // mismatch with the count.
  int sum = 0;
  for (const auto& column : layout.heights)
    for (const std::int8_t h : column) sum += h;
  if (layout.tileCount < 1) refuse("its tile count is " + std::to_string(layout.tileCount));
  if (layout.tileCount != sum)
    refuse("its tile count " + std::to_string(layout.tileCount) + " differs from the " +
           std::to_string(sum) + " tiles of its stacks");
  // Only a new game's layout runs the check that its game can end.
  if (use == LayoutUse::NewGame)
    if (const auto reason = WhyItCannotEnd(layout)) refuse(*reason);
  return layout;
}
