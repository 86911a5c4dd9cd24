/*
 * Runs one game held in a GameState. DealLayout or LoadSavedGame set the game up, ClickCell
 * selects tiles and removes matching pairs, and Tick advances time and drops the queue's head.
 * TakeHint, PauseGame and WaitingNote answer the window. Each change that can leave the board
 * unable to move checks IsStalled. Ending a game also pauses it, so later clicks, ticks and hints
 * do nothing, and PauseGame will not resume it.
 */
#include "rules/GameState.h"

#include <algorithm>

#include "rules/Deal.h"
#include "rules/GameTexts.h"
#include "rules/Points.h"

// Falls by 3500 per difficulty step: difficulty 1 gives 10500, 2 gives 7000 and 3 gives 3500.
int PieceInterval(int difficulty) {
  return 14000 - 3500 * difficulty;
}

// Difficulty, Rules, LayoutFile, Paused and the Sel fields are left as they are, so callers set
// them.
void ClearGame(GameState& state) {
  state.Board.Clear();
  state.Score = 0;
  state.Seconds = 0;
  state.TileQueue = {};
  state.PieceSelected = false;
  // The counters follow the board, so that a deal refused after this leaves a game that
  // agrees with its empty board.
  state.PieceCount = 0;
  state.KindCount = 0;
  state.MaxPieces = 0;
  state.End = GameEnd::None;
  state.Footprint = {};
  state.LowestCount = 0;
  state.DropsSinceLow = 0;
}

namespace {

// Setting Paused here is what stops Tick, ClickCell and TakeHint from acting on a finished game.
void endGame(GameState& state, GameEnd end) {
  state.End = end;
  state.Paused = true;
}

void endIfStalled(GameState& state) {
  if (IsStalled(state)) endGame(state, GameEnd::LostStalled);
}

}  // namespace

// The queue is filled before Deal takes tiles from it, and the counters and footprint are set
// before endIfStalled reads them. The footprint marks each cell of nonzero layout height, which is
// where Balanced drops may later start new stacks. A deal with no playable pair and nowhere for
// the head to fall ends at once as LostStalled.
void DealLayout(GameState& state, const Layout& layout, Pcg32& random) {
  state.PieceCount = layout.tileCount;
  state.KindCount = KindCountFor(layout.tileCount);
  FixQueue(state.TileQueue, state.KindCount, random);
  Deal(layout, state.Board, state.TileQueue, state.KindCount, random);
  state.MaxPieces = MaxPiecesFor(layout.tileCount);
  for (int c = 1; c <= kColumns; ++c)
    for (int r = 1; r <= kRows; ++r) state.Footprint[c - 1][r - 1] = layout.Height(c, r) > 0;
  state.LowestCount = state.PieceCount;
  state.DropsSinceLow = 0;
  state.Paused = false;
  state.End = GameEnd::None;
  endIfStalled(state);
}

namespace {

// The Balanced game as it was saved, not dealt afresh.
void putBack(GameState& state, const BalancedPosition& position, std::int32_t tileCount) {
  state.Board = position.board;
  state.PieceCount = tileCount;
  state.TileQueue = position.queue;
  state.Footprint = position.footprint;
  state.KindCount = position.kindCount;
  state.MaxPieces = position.maxPieces;
  state.LowestCount = position.lowestCount;
  state.DropsSinceLow = position.dropsSinceLow;
  state.Paused = false;
  state.End = GameEnd::None;
  endIfStalled(state);
}

}  // namespace

// A Classic save is dealt again from its saved layout with `random`, while a Balanced save
// restores board, queue and counters as stored. Score, file and seconds are set last because
// ClearGame has zeroed them.
void LoadSavedGame(GameState& state, const SavedGame& saved, Pcg32& random) {
  ClearGame(state);
  state.Difficulty = saved.difficulty;
  state.Rules = saved.balanced ? RuleSet::Balanced : RuleSet::Classic;
  if (saved.balanced)
    putBack(state, *saved.balanced, saved.layout.tileCount);
  else
    DealLayout(state, saved.layout, random);
  state.Score = saved.score;
  state.LayoutFile = saved.layoutFile;
  state.Seconds = saved.seconds;
}

// Only a Balanced snapshot carries the position, while a Classic one keeps the board's layout with
// the live piece count.
SavedGame SnapshotOf(const GameState& state) {
  SavedGame saved{LayoutOfBoard(state.Board, state.PieceCount),
                  state.Score,
                  state.LayoutFile,
                  state.Difficulty,
                  state.Seconds,
                  std::nullopt};
  if (state.Rules == RuleSet::Balanced)
    saved.balanced =
        BalancedPosition{state.Board,     state.TileQueue,   state.Footprint,    state.KindCount,
                         state.MaxPieces, state.LowestCount, state.DropsSinceLow};
  return saved;
}

// True from 90% of the limit, computed in integers: with MaxPieces 100 it holds from 90 pieces. A
// zero MaxPieces, as after ClearGame, never counts.
bool NearLossLimit(const GameState& state) {
  return state.MaxPieces > 0 && 10 * state.PieceCount >= 9 * state.MaxPieces;
}

std::optional<Cell> KeptCell(const GameState& state) {
  if (!state.PieceSelected) return std::nullopt;
  return Cell{state.SelCol, state.SelRow};
}

namespace {

// Under Balanced rules only, an empty footprint cell other than the kept one also lets the tile
// fall.
bool canFall(const GameState& state, std::optional<Cell> kept) {
  if (AnyStackCanTake(state.Board, state.TileQueue[0], kept)) return true;
  return state.Rules == RuleSet::Balanced && EmptyCellsOf(state.Board, state.Footprint, kept) > 0;
}

}  // namespace

bool TileCanFall(const GameState& state) {
  return canFall(state, KeptCell(state));
}

// With a tile selected, a free top tile of its kind is preferred, so the pair found includes the
// player's choice. Otherwise this falls back to the first free pair anywhere.
std::optional<TilePair> PlayablePair(const GameState& state) {
  if (state.PieceSelected) {
    const TilePlace selected = SelectedTile(state);
    const int kind = state.Board(selected);
    for (int r = 1; r <= kRows && kind != 0; ++r)
      for (int c = 1; c <= kColumns; ++c) {
        const int top = state.Board.TopLayer(c, r);
        const TilePlace place{c, r, top};
        if (top != 0 && place != selected && state.Board(place) == kind &&
            !IsBlocked(state.Board, c, r, top))
          return TilePair{selected, place};
      }
  }
  return FindFreePair(state.Board);
}

// Ignores the selection when asking whether a tile can fall, because releasing the selection would
// let the tile fall there.
bool IsStalled(const GameState& state) {
  return state.Dealt() && !PlayablePair(state) && !canFall(state, std::nullopt);
}

// Never below 0, even once DropsSinceLow passes the limit.
int DropsLeft(const GameState& state) {
  return std::max(0, NoProgressLimit(state.Difficulty) - state.DropsSinceLow);
}

namespace {

// Scores with the count after removal, so with PieceCount 40 the pair scores PairPoints(d, 38, s).
// A new low count resets the no-progress counter, and one or no tile left wins.
void removePair(GameState& state, TilePlace second, ClickResult& result) {
  state.Board(second) = 0;
  state.Board(SelectedTile(state)) = 0;
  state.PieceSelected = false;
  state.PieceCount -= 2;
  if (state.PieceCount < state.LowestCount) {
    state.LowestCount = state.PieceCount;
    state.DropsSinceLow = 0;
  }
  result.points = PairPoints(state.Difficulty, state.PieceCount, state.Seconds);
  state.Score += result.points;
  result.comment = PairComment(state.PieceCount, result.points);
  result.outcome = ClickOutcome::PairRemoved;
  if (state.PieceCount <= 1) {
    result.outcome = ClickOutcome::Won;
    endGame(state, GameEnd::Won);
  } else if (IsStalled(state)) {
    result.outcome = ClickOutcome::Lost;
    endGame(state, GameEnd::LostStalled);
  }
}

}  // namespace

// A click on anything but a free top tile, on the selected tile, or on a different kind drops the
// selection, and reports Deselected only when a tile was selected. A first free tile is selected,
// and a second free tile of the same kind removes the pair. Every unpaused click asks for the
// sound.
ClickResult ClickCell(GameState& state, Cell hit) {
  ClickResult result;
  if (state.Paused) return result;
  result.sound = true;
  const auto endSelection = [&] {
    if (state.PieceSelected) result.outcome = ClickOutcome::Deselected;
    state.PieceSelected = false;
    // Letting go of a hemmed-in tile can leave a game that can no longer change.
    endIfStalled(state);
    return result;
  };
  const bool onBoard = hit.c >= 1 && hit.c <= kColumns && hit.r >= 1 && hit.r <= kRows;
  const int top = onBoard ? state.Board.TopLayer(hit.c, hit.r) : 0;
  if (top == 0 || IsBlocked(state.Board, hit.c, hit.r, top)) return endSelection();
  result.tile = {hit.c, hit.r, top};
  if (!state.PieceSelected) {
    state.SelCol = static_cast<std::int8_t>(hit.c);
    state.SelRow = static_cast<std::int8_t>(hit.r);
    state.SelLayer = static_cast<std::int8_t>(top);
    state.PieceSelected = true;
    result.outcome = ClickOutcome::Selected;
    return result;
  }
  // The selected tile was free when it was selected and is not tested again.
  const TilePlace selected = SelectedTile(state);
  if (result.tile == selected || state.Board(result.tile) != state.Board(selected))
    return endSelection();
  removePair(state, result.tile, result);
  return result;
}

namespace {

// Where the head's tile falls: on a stack, or (Balanced) where no stack but the kept cell can
// take it, on an empty cell of the footprint.
std::optional<TilePlace> dropSpot(const GameState& state, Pcg32& random) {
  const auto kept = KeptCell(state);
  const int head = state.TileQueue[0];
  if (auto spot = FindDropSpot(state.Board, head, kept, random)) return spot;
  // A new stack is started only when no stack can take the tile. If the random search merely
  // missed a stack that could take it, nothing falls this tick.
  if (state.Rules != RuleSet::Balanced || AnyStackCanTake(state.Board, head, kept))
    return std::nullopt;
  return FindNewStackSpot(state.Board, state.Footprint, kept, random);
}

}  // namespace

TickResult Tick(GameState& state, int intervalMs, Pcg32& random) {
  TickResult result;
  if (state.Paused || !state.Dealt()) return result;
  // Integer division: an interval of 2500 adds 2 seconds, and one under 1000 adds none.
  state.Seconds += intervalMs / 1000;
  // Held back only by the selection: Balanced counts it as a drop, so holding a tile cannot
  // stop the game.
  const bool heldBack = !TileCanFall(state) && canFall(state, std::nullopt);
  const auto spot = dropSpot(state, random);
  if (spot) {
    state.Board(*spot) = TakeTile(state.TileQueue, state.KindCount, random);
    ++state.PieceCount;
    result.spot = *spot;
    result.outcome = TickOutcome::Dropped;
  }
  // The no-progress count grows when a tile fell or when only the selection held it back, and not
  // when there was nowhere at all to fall.
  if (spot || heldBack) ++state.DropsSinceLow;
  const bool balanced = state.Rules == RuleSet::Balanced;
  // The checks run in this order, so a drop that reaches MaxPieces reports LostAtLimit even if it
  // also stalls the game. The limit ends a game only on a tick that dropped.
  if (state.PieceCount >= state.MaxPieces && spot)
    endGame(state, GameEnd::LostAtLimit);
  else if (balanced && DropsLeft(state) == 0)
    endGame(state, GameEnd::LostWithoutProgress);
  else if (IsStalled(state))
    endGame(state, GameEnd::LostStalled);
  // An end reached on this tick overrides Dropped.
  if (state.Ended()) result.outcome = TickOutcome::Lost;
  if (result.outcome != TickOutcome::Nothing)
    result.comment = DropComment(state.PieceCount, state.Seconds);
  return result;
}

// Resuming is refused for an ended game, with no comment, and for a game never dealt, while
// pausing always takes effect.
std::string PauseGame(GameState& state, bool pause) {
  if (!pause && state.Ended()) return "";
  if (!pause && !state.Dealt()) return kNoGameComment;
  state.Paused = pause;
  return pause ? kPausedComment : kContinuesComment;
}

// The cost is the pair's worth clamped to the score: with score 5 and worth 12 the hint costs 5,
// and a score of 0 or less pays nothing.
HintResult TakeHint(GameState& state) {
  HintResult result;
  if (state.Paused) return result;
  result.pair = PlayablePair(state);
  if (!result.pair) {
    result.comment = NoPairHint(TileCanFall(state));
    return result;
  }
  const std::int32_t worth = HintCost(state.Difficulty, state.PieceCount, state.Seconds);
  result.cost = std::clamp(state.Score, 0, worth);
  state.Score -= result.cost;
  result.comment = HintComment(result.cost, worth);
  return result;
}

// Empty when there is nothing to say: no game is dealt, or a pair exists and a tile can fall.
std::string WaitingNote(const GameState& state) {
  if (!state.Dealt()) return "";
  if (!PlayablePair(state)) return NoPairComment(TileCanFall(state));
  return TileCanFall(state) ? "" : kNoTileCanFallComment;
}
