#pragma once
// The state of one game and its transitions: a deal, a click on the board, a tick of the
// piece timer, a pause and a hint. Each transition changes the state and says what
// happened, with the comment and sound it calls for; drawing it is the window's business.
#include <cstdint>
#include <optional>
#include <string>

#include "rules/BoardGrid.h"
#include "rules/Drops.h"
#include "rules/FreePair.h"
#include "rules/Layout.h"
#include "rules/Random.h"
#include "rules/RuleSet.h"
#include "rules/SaveFile.h"
#include "rules/TileQueue.h"

// How a game ended: won, lost at the loss limit, lost because it could no longer change, or
// (Balanced) lost because too many tiles fell since the tile count last reached a new low.
enum class GameEnd { None, Won, LostAtLimit, LostStalled, LostWithoutProgress };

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
  // keeps off the cell only while a tile is selected there.
  bool PieceSelected = false;
  std::int8_t SelCol = 0;
  std::int8_t SelRow = 0;
  std::int8_t SelLayer = 0;
  bool Paused = false;
  // Won or lost: paused for good until the next deal.
  GameEnd End = GameEnd::None;
  // Kept from one deal to the next; a deal plays by it.
  RuleSet Rules = RuleSet::Classic;
  // Balanced: the cells the layout dealt to, the lowest tile count reached and the drops
  // since it was reached.
  CellSet Footprint{};
  std::int32_t LowestCount = 0;
  std::int32_t DropsSinceLow = 0;

  // The one answer to "has this game ended?".
  bool Ended() const { return End != GameEnd::None; }
  // A board that was cleared and never dealt has no limit.
  bool Dealt() const { return MaxPieces > 0; }
};

// The piece timer's interval at a difficulty, in milliseconds: 10500, 7000, 3500.
int PieceInterval(int difficulty);

// Empties the board, the queue and the counters for a new deal; no selection survives. The
// rule set stays.
void ClearGame(GameState& state);
// Deals a layout onto the cleared board at the state's difficulty; the game then runs, or
// is lost at once when it could never change.
void DealLayout(GameState& state, const Layout& layout, Pcg32& random);
// Deals a saved game's stacks afresh at its difficulty and puts back its counters, or, for a
// Balanced save, puts back its faces, queue and counters as they were; the game then runs, or
// is lost at once when it could never change.
void LoadSavedGame(GameState& state, const SavedGame& saved, Pcg32& random);
// What a save of the game keeps.
SavedGame SnapshotOf(const GameState& state);

// The tile the Sel fields name.
inline TilePlace SelectedTile(const GameState& state) {
  return {state.SelCol, state.SelRow, state.SelLayer};
}

// The tiles on the board are in the last tenth before the loss limit.
bool NearLossLimit(const GameState& state);
// The cell the piece timer keeps off: the selected tile's, while one is selected.
std::optional<Cell> KeptCell(const GameState& state);
// Whether the tile at the queue's head can fall now: on a stack, or (Balanced) on an empty
// cell of the layout's footprint.
bool TileCanFall(const GameState& state);
// The pair a click could take now: the selected tile with a free tile of its face (the
// second click tests only the tile it hits), or else the first free pair in reading order.
std::optional<TilePair> PlayablePair(const GameState& state);
// The game can no longer change: no pair can be taken and the tile at the queue's head can
// fall nowhere. A selected tile's cell counts as open, since the player can let it go. A
// board never dealt is not a game and never stalls.
bool IsStalled(const GameState& state);
// Balanced: the drops left before the game is lost without progress.
int DropsLeft(const GameState& state);

// Lost: the pair removed left a game that can no longer change.
enum class ClickOutcome { Nothing, Selected, Deselected, PairRemoved, Won, Lost };

struct ClickResult {
  ClickOutcome outcome = ClickOutcome::Nothing;
  // The click sound plays: every click on a running game.
  bool sound = false;
  // The tile selected, or the second tile of a removed pair.
  TilePlace tile;
  std::int32_t points = 0;
  // The text for the comment line; empty leaves it as it is.
  std::string comment;
};

// A click on the stack (c, r) (off the board is allowed, as HitCell gives it). After a
// deselection the Sel fields still name the tile whose marker goes; a deselection that
// leaves a game unable to change ends it, lost.
ClickResult ClickCell(GameState& state, Cell hit);

enum class TickOutcome { Nothing, Dropped, Lost };

struct TickResult {
  TickOutcome outcome = TickOutcome::Nothing;
  // Where the tile fell.
  TilePlace spot;
  std::string comment;
};

// One tick of the piece timer of intervalMs: the play time goes on, and a tile from the
// queue's head drops where the rules allow. Reaching the loss limit loses the game, and so
// does a game left unable to change, whether or not a tile fell (Lost, with the comment of
// a drop).
TickResult Tick(GameState& state, int intervalMs, Pcg32& random);

// Pauses or continues a game; an ended game stays paused, and so does a board never dealt,
// which says so. The comment it calls for, empty when an ended game is asked to continue.
std::string PauseGame(GameState& state, bool pause);

struct HintResult {
  std::optional<TilePair> pair;
  // The points taken: what the pair would score now, but never more than the score.
  std::int32_t cost = 0;
  std::string comment;
};

// The hint on a running game: the first free pair in reading order, paid for with the
// points it would score; with none free, what to wait for.
HintResult TakeHint(GameState& state);

// What the comment line adds when the player must wait: no pair is free (wait for the next
// tile, or let go of the selected one where only its cell could take it), or a pair is free
// but no tile can fall until one is taken; empty otherwise.
std::string WaitingNote(const GameState& state);
