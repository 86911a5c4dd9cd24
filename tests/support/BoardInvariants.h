#pragma once
// What must hold of a game after every event, whatever the player did.
#include <string>

#include "game/GameWindow.h"

// The first broken invariant of the game, described; empty when all hold: solid stacks,
// PieceCount equal to the tiles on the board and not past the loss limit while the game runs,
// kinds in range on the board and in the queue, the queue holding identical pairs and 29 or
// 30 tiles, and the piece timer running exactly while the game is not paused.
std::string BrokenInvariant(const TFgame& game);
