#pragma once
// The state of one game and its transitions: a deal, a click on the board and a tick of the
// piece timer. Each transition changes the state and says what happened, with the comment
// and sound it calls for; drawing it is the window's business.
#include <cstdint>
#include <string>

#include "rules/Board.h"
#include "rules/Random.h"
#include "rules/SaveFile.h"

struct GameState {
  std::string LayoutFile;
  std::int8_t Difficulty = 0;
  std::int32_t Score = 0;
  BoardGrid Board;
  std::int32_t Seconds = 0;
  std::int32_t PieceCount = 0;
  QueueSlots TileQueue{};
  std::int32_t KindCount = 0;
  std::int32_t MaxPieces = 0;
  // SelCol, SelRow and SelLayer keep the last selection after it ends; the piece timer
  // still keeps off its cell.
  bool PieceSelected = false;
  std::int8_t SelCol = 0;
  std::int8_t SelRow = 0;
  std::int8_t SelLayer = 0;
  bool Paused = false;
  // Won or lost: paused for good until the next deal.
  bool Ended = false;
};

// The piece timer's interval at a difficulty, in milliseconds: 10500, 7000, 3500.
int PieceInterval(int difficulty);

// Empties the board, the queue and the counters for a new deal; no selection survives.
void ClearGame(GameState& state);
// Deals a layout onto the cleared board at the state's difficulty; the game then runs.
void DealLayout(GameState& state, const Layout& layout, Pcg32& random);
// Deals a saved game's stacks afresh at its difficulty and puts back its counters; the game
// then runs.
void LoadSavedGame(GameState& state, const SavedGame& saved, Pcg32& random);
// What a save of the game keeps.
SavedGame SnapshotOf(const GameState& state);

enum class ClickOutcome { Nothing, Selected, Deselected, PairRemoved, Won };

struct ClickResult {
  ClickOutcome outcome = ClickOutcome::Nothing;
  // The click sound plays: every click on a running game.
  bool sound = false;
  // The tile selected, or the second tile of a removed pair.
  int c = 0, r = 0, layer = 0;
  std::int32_t points = 0;
  // The text for the comment line; empty leaves it as it is.
  std::string comment;
};

// A click on the stack (c, r) (off the board is allowed, as HitCell gives it). After a
// deselection the Sel fields still name the tile whose marker goes.
ClickResult ClickCell(GameState& state, Cell hit);

enum class TickOutcome { Nothing, Dropped, Lost };

struct TickResult {
  TickOutcome outcome = TickOutcome::Nothing;
  DropSpot spot;
  std::string comment;
};

// One tick of the piece timer of intervalMs: the play time goes on, and a tile from the
// queue's head drops where the rules allow; reaching the loss limit ends the game.
TickResult Tick(GameState& state, int intervalMs, Pcg32& random);
