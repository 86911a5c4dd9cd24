/*
 * Scrambles and unscrambles lines by complementing each byte. WriteScrambledLines scrambles every
 * line and commits the safe writer only once all of them are written.
 */
#include "rules/ScrambledLines.h"

std::string Crypt(std::string_view line) {
  std::string result;
  result.reserve(line.size());
  for (const char c : line) {
    const auto complement = static_cast<unsigned char>(255 - static_cast<unsigned char>(c));
    if (c == '\0' || complement == 0) break;
    result.push_back(static_cast<char>(complement));
  }
  return result;
}

void WriteScrambledLines(const std::string& path, const std::vector<std::string>& lines) {
  runtime::SafeTextFileWriter writer(path);
  for (const auto& line : lines) writer.WriteLn(Crypt(line));
  writer.Commit();
}
