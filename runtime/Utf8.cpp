/*
 * Steps through UTF-8 text by character, with sequenceLength as the one test of a well-formed
 * character. Where no character is well formed, the stepping functions move on by one byte, so
 * every loop built on them advances. IsValidUtf8 needs that test to cover all bytes, and
 * Utf8FromUtf8OrWindows1252 otherwise re-encodes each byte alone.
 */
#include "runtime/Utf8.h"

#include <algorithm>

namespace runtime {

namespace {
// The length of the well-formed UTF-8 character at pos (no overlong forms, surrogates or values
// past U+10FFFF), or 0 when the bytes there are not one.
std::size_t sequenceLength(std::string_view text, std::size_t pos) {
  const auto lead = static_cast<unsigned char>(text[pos]);
  std::size_t length = 0;
  char32_t value = 0;
  if (lead < 0x80) {
    return 1;
  } else if (lead >= 0xC2 && lead <= 0xDF) {
    // 0xC0 and 0xC1 are left out of this range because they could only start a two-byte form of a
    // value below 0x80.
    length = 2;
    value = lead & 0x1F;
  } else if (lead >= 0xE0 && lead <= 0xEF) {
    length = 3;
    value = lead & 0x0F;
  } else if (lead >= 0xF0 && lead <= 0xF4) {
    length = 4;
    value = lead & 0x07;
  } else {
    return 0;
  }
  // A sequence cut off by the end of text fails here, before any byte past the end is read.
  if (pos + length > text.size()) return 0;
  for (std::size_t i = 1; i < length; ++i) {
    if (!IsContinuationByte(text[pos + i])) return 0;
    // Each continuation byte adds six bits: E2 82 AC gives 0x2, then 0x82, then 0x20AC.
    value = (value << 6) | (static_cast<unsigned char>(text[pos + i]) & 0x3F);
  }
  const char32_t least = length == 2 ? 0x80 : length == 3 ? 0x800 : 0x10000;
  // A value under the least for its length is overlong: E0 80 80 decodes to 0, which is below
  // 0x800, so it is refused.
  if (value < least || value > 0x10FFFF || (value >= 0xD800 && value <= 0xDFFF)) return 0;
  return length;
}
}  // namespace

std::size_t NextCharacter(std::string_view text, std::size_t pos) {
  if (pos >= text.size()) return text.size();
  // The step of at least one byte keeps a stray byte from stalling the caller's loop.
  return pos + std::max<std::size_t>(1, sequenceLength(text, pos));
}

std::size_t PreviousCharacter(std::string_view text, std::size_t pos) {
  if (pos == 0) return 0;
  // A pos past the end counts as the end. For 61 C3 A9 at 3, the try two bytes back finds a
  // two-byte character at 1 and returns 1.
  pos = std::min(pos, text.size());
  // A character of up to four bytes that ends right here, else the byte before.
  for (std::size_t back = 2; back <= 4 && back <= pos; ++back)
    if (sequenceLength(text, pos - back) == back) return pos - back;
  return pos - 1;
}

std::size_t CharacterCount(std::string_view text) {
  std::size_t count = 0;
  for (std::size_t pos = 0; pos < text.size(); pos = NextCharacter(text, pos)) ++count;
  return count;
}

std::size_t BytesOfCharacters(std::string_view text, std::size_t count) {
  std::size_t pos = 0;
  for (; count > 0 && pos < text.size(); --count) pos = NextCharacter(text, pos);
  return pos;
}

std::string ShortQuote(std::string_view text, std::size_t characters) {
  const std::size_t kept = BytesOfCharacters(text, characters);
  // Text of at most `characters` characters comes back whole, with no ellipsis.
  if (kept == text.size()) return std::string(text);
  return std::string(text.substr(0, kept)) + "\u2026";
}

bool IsValidUtf8(std::string_view text) {
  for (std::size_t pos = 0; pos < text.size();) {
    const std::size_t length = sequenceLength(text, pos);
    // One malformed position refuses the whole text, and empty text passes.
    if (length == 0) return false;
    pos += length;
  }
  return true;
}

namespace {
// Windows-1252 bytes 0x80 to 0x9F; the five it leaves unassigned keep their own value.
constexpr char16_t kWindows1252High[32] = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

// Writes one to three bytes, so 0xE9 gives C3 A9; its callers pass only values below 0x10000.
void appendUtf8(std::string& out, char32_t value) {
  if (value < 0x80) {
    out += static_cast<char>(value);
  } else if (value < 0x800) {
    out += static_cast<char>(0xC0 | (value >> 6));
    out += static_cast<char>(0x80 | (value & 0x3F));
  } else {
    out += static_cast<char>(0xE0 | (value >> 12));
    out += static_cast<char>(0x80 | ((value >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (value & 0x3F));
  }
}
}  // namespace

std::string Utf8FromUtf8OrWindows1252(std::string_view text) {
  if (IsValidUtf8(text)) return std::string(text);
  std::string out;
  out.reserve(text.size() * 2);
  for (const char c : text) {
    const auto byte = static_cast<unsigned char>(c);
    // Bytes outside 0x80 to 0x9F keep their own value as the character; only that range goes
    // through the table.
    appendUtf8(out, byte >= 0x80 && byte < 0xA0 ? kWindows1252High[byte - 0x80] : byte);
  }
  return out;
}

}  // namespace runtime
