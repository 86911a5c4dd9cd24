#pragma once
// What must hold of a game's state after every event, whatever the player did.
#include <string>

#include "rules/GameState.h"

// The first broken invariant of the state, described; empty when all hold: solid stacks,
// PieceCount equal to the tiles on the board and not past the loss limit while the game runs,
// kinds in range on the board and in the queue, the queue holding identical pairs and 29 or
// 30 tiles, a score not below 0, a running game that can still change, and an ended game
// paused with its end true of its board.
std::string BrokenInvariant(const GameState& state);
