/*
 * Steps through UTF-8 text by characters, using byte offsets and treating every byte that is not a
 * continuation byte as a character's start.
 */
#include "platform/Utf8.h"

namespace platform {

std::size_t NextCharacter(std::string_view text, std::size_t pos) {
  if (pos >= text.size()) return text.size();
  ++pos;
  while (pos < text.size() && IsContinuationByte(text[pos])) ++pos;
  return pos;
}

std::size_t PreviousCharacter(std::string_view text, std::size_t pos) {
  if (pos == 0) return 0;
  --pos;
  while (pos > 0 && IsContinuationByte(text[pos])) --pos;
  return pos;
}

std::size_t CharacterCount(std::string_view text) {
  std::size_t count = 0;
  for (const char c : text) count += !IsContinuationByte(c);
  return count;
}

std::size_t BytesOfCharacters(std::string_view text, std::size_t count) {
  std::size_t pos = 0;
  // A count beyond the text stops at its size: 5 characters of "ab" give 2.
  for (; count > 0 && pos < text.size(); --count) pos = NextCharacter(text, pos);
  return pos;
}

}  // namespace platform
