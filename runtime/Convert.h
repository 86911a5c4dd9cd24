#pragma once
// Text and number conversion with the run time's rules and messages.
#include <cstdint>
#include <string>
#include <string_view>

namespace runtime {

// Optional blanks, an optional sign, decimal digits, within 32 bits;
// anything else raises "'<text>' is not a valid integer value", the text cut to 40 characters.
std::int32_t StrToInt(std::string_view text);

std::string IntToStr(std::int64_t value);

}  // namespace runtime
