#pragma once
// The deal: a layout's stacks filled with tiles from the queue.
#include "rules/BoardGrid.h"
#include "rules/Layout.h"
#include "rules/Random.h"
#include "rules/TileQueue.h"

// Fills the layout's stacks from the top layer down with tiles taken from the queue, on
// cells drawn uniformly at random until all tiles are placed.
void Deal(const Layout& layout, BoardGrid& board, QueueSlots& queue, int kindCount, Pcg32& random);
