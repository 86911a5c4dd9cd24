/*
 * Draws, seeds from and parses game numbers, keeping all of them within
 * kFirstGameNumber..kLastGameNumber.
 */
#include "rules/GameNumber.h"

#include <charconv>

std::uint32_t DrawGameNumber(Pcg32& numbers) {
  // The draw is offset from the first number over the range's size of 99999.
  return kFirstGameNumber +
         static_cast<std::uint32_t>(numbers.Random(kLastGameNumber - kFirstGameNumber + 1));
}

Pcg32 GeneratorOfGame(std::uint32_t number) {
  return Pcg32(number);
}

std::optional<std::uint32_t> ParseGameNumber(std::string_view text) {
  const auto first = text.find_first_not_of(' ');
  if (first == std::string_view::npos) return std::nullopt;
  // Only spaces are trimmed: " 42 " parses as 42, while "4 2" is refused because text is left
  // after the digits.
  text = text.substr(first, text.find_last_not_of(' ') - first + 1);
  std::uint32_t number = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
  if (error != std::errc{} || end != text.data() + text.size()) return std::nullopt;
  // Numbers outside the range are refused, such as 0 and 100000.
  if (number < kFirstGameNumber || number > kLastGameNumber) return std::nullopt;
  return number;
}
