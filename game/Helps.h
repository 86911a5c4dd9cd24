#pragma once
// What the game window offers beyond the rules: the hint's marks, the keyboard cursor and
// whether the lack of a free pair has been told.
#include <optional>

#include "rules/BoardGrid.h"
#include "rules/FreePair.h"

struct HelpState {
  // Marked until the next click or tick, or until the hint timer ends it.
  std::optional<TilePair> Hint;
  // The cursor shows from the first key on the board until the next mouse click.
  bool CursorShown = false;
  Cell Cursor{1, 1};
  // Set once the comment line has said that no pair is free, cleared when one is.
  bool NoPairTold = false;
};
