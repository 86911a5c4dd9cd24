/*
 * Parses decimal integers with leading blanks and one optional sign, raising ConvertError on
 * anything else, and formats 64-bit integers as decimal text.
 */
#include "runtime/Convert.h"

#include <charconv>

#include "runtime/Errors.h"
#include "runtime/Utf8.h"

namespace runtime {

std::int32_t StrToInt(std::string_view text) {
  std::string_view digits = text;
  while (!digits.empty() && digits.front() == ' ') digits.remove_prefix(1);
  bool negative = false;
  if (!digits.empty() && (digits.front() == '-' || digits.front() == '+')) {
    negative = digits.front() == '-';
    digits.remove_prefix(1);
  }
  std::int64_t magnitude = 0;
  const auto [end, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), magnitude);
  const std::int64_t value = negative ? -magnitude : magnitude;
  // A second minus after the sign ("--5") is refused here; so are empty digits, trailing text and
  // values outside 32 bits. Parsing into 64 bits lets "-2147483648" fit.
  if (digits.empty() || digits.front() == '-' || ec != std::errc() ||
      end != digits.data() + digits.size() || value < INT32_MIN || value > INT32_MAX) {
    throw ConvertError("'" + ShortQuote(text) + "' is not a valid integer value");
  }
  return static_cast<std::int32_t>(value);
}

std::string IntToStr(std::int64_t value) {
  return std::to_string(value);
}

}  // namespace runtime
