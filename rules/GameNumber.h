#pragma once
// Game numbers: each deal has a number of its own, which seeds the game's own generator for
// the deal and the drops, so that a number played again on the same layout at the same
// difficulty deals the same board and, for the same clicks at the same moments, drops the
// same tiles.
#include <cstdint>
#include <optional>
#include <string_view>

#include "rules/Random.h"

inline constexpr std::uint32_t kFirstGameNumber = 1;
inline constexpr std::uint32_t kLastGameNumber = 99999;

// A number for a new game, drawn from the program's generator.
std::uint32_t DrawGameNumber(Pcg32& numbers);
// The game's own generator, as its number sets it.
Pcg32 GeneratorOfGame(std::uint32_t number);
// The number a player typed: digits, blanks around them allowed, within the numbers' range.
std::optional<std::uint32_t> ParseGameNumber(std::string_view text);
