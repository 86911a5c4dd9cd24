#pragma once
// A player of the game state alone: it finds free pairs with the game's own rules and plays
// them through the click transition, with no window in between.
#include <optional>
#include <utility>

#include "rules/GameState.h"

// Two free top tiles of one kind, if the board has them: the game's own first free pair.
std::optional<std::pair<Cell, Cell>> FindFreePair(const GameState& state);
// A free top tile of the kind of `of`'s top, other than `of`.
std::optional<Cell> FreePartner(const GameState& state, Cell of);
