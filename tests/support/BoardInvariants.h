#pragma once
// What must hold of the game window after every event, whatever the player did.
#include <string>

#include "game/GameWindow.h"

// The state's first broken invariant, or the piece timer running while the game is paused
// or stopped while it runs; empty when all hold.
std::string BrokenInvariant(const TFgame& game);
