#pragma once
// A layout: the stack heights a game is dealt into, and what its tile count allows.
#include <array>
#include <cstdint>
#include <optional>
#include <string>

#include "rules/BoardGrid.h"

// Stack heights by [column 1..16][row 1..12] and the tile count of a layout file.
struct Layout {
  std::int32_t tileCount = 0;
  std::array<std::array<std::int8_t, kRows>, kColumns> heights{};
  std::int8_t Height(int c, int r) const { return heights[c - 1][r - 1]; }
};

int KindCountFor(std::int32_t tileCount);
std::int32_t MaxPiecesFor(std::int32_t tileCount);

// Why a game of this layout could be neither won nor lost, or none when it can end.
std::optional<std::string> WhyItCannotEnd(const Layout& layout);
