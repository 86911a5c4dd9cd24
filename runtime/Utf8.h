#pragma once
// Stepping through UTF-8 text by characters (code points), never splitting one. A byte that
// does not belong to a well-formed character counts as a character of its own.
#include <cstddef>
#include <string>
#include <string_view>

namespace runtime {

inline bool IsContinuationByte(char c) {
  return (static_cast<unsigned char>(c) & 0xC0) == 0x80;
}

// The byte position of the character after, or before, the one at pos.
std::size_t NextCharacter(std::string_view text, std::size_t pos);
std::size_t PreviousCharacter(std::string_view text, std::size_t pos);
std::size_t CharacterCount(std::string_view text);
// The byte length of the first `count` characters of text (all of it when it has fewer).
std::size_t BytesOfCharacters(std::string_view text, std::size_t count);

// Text quoted in a message: its first `characters` characters, and an ellipsis when it has
// more.
inline constexpr std::size_t kQuotedCharacters = 40;
std::string ShortQuote(std::string_view text, std::size_t characters = kQuotedCharacters);

// Whether text is well-formed UTF-8 (no overlong forms, surrogates or values past U+10FFFF).
bool IsValidUtf8(std::string_view text);
// Text as UTF-8: kept when it already is, else read as Windows-1252, the single-byte
// characters of older text files.
std::string Utf8FromUtf8OrWindows1252(std::string_view text);

}  // namespace runtime
