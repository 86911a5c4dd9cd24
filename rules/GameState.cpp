#include "rules/GameState.h"

#include <algorithm>

#include "rules/Deal.h"
#include "rules/GameTexts.h"
#include "rules/Points.h"

int PieceInterval(int difficulty) {
  return 14000 - 3500 * difficulty;
}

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
}

namespace {

void endGame(GameState& state, GameEnd end) {
  state.End = end;
  state.Paused = true;
}

void endIfStalled(GameState& state) {
  if (IsStalled(state)) endGame(state, GameEnd::LostStalled);
}

}  // namespace

void DealLayout(GameState& state, const Layout& layout, Pcg32& random) {
  state.PieceCount = layout.tileCount;
  state.KindCount = KindCountFor(layout.tileCount);
  FixQueue(state.TileQueue, state.KindCount, random);
  Deal(layout, state.Board, state.TileQueue, state.KindCount, random);
  state.MaxPieces = MaxPiecesFor(layout.tileCount);
  state.Paused = false;
  state.End = GameEnd::None;
  endIfStalled(state);
}

void LoadSavedGame(GameState& state, const SavedGame& saved, Pcg32& random) {
  ClearGame(state);
  state.Difficulty = saved.difficulty;
  DealLayout(state, saved.layout, random);
  state.Score = saved.score;
  state.LayoutFile = saved.layoutFile;
  state.Seconds = saved.seconds;
}

SavedGame SnapshotOf(const GameState& state) {
  return {LayoutOfBoard(state.Board, state.PieceCount), state.Score, state.LayoutFile,
          state.Difficulty, state.Seconds};
}

bool NearLossLimit(const GameState& state) {
  return state.MaxPieces > 0 && 10 * state.PieceCount >= 9 * state.MaxPieces;
}

std::optional<Cell> KeptCell(const GameState& state) {
  if (!state.PieceSelected) return std::nullopt;
  return Cell{state.SelCol, state.SelRow};
}

bool TileCanFall(const GameState& state) {
  return AnyStackCanTake(state.Board, state.TileQueue[0], KeptCell(state));
}

bool IsStalled(const GameState& state) {
  return !FindFreePair(state.Board) && !AnyStackCanTake(state.Board, state.TileQueue[0], {});
}

namespace {

void removePair(GameState& state, TilePlace second, ClickResult& result) {
  state.Board(second) = 0;
  state.Board(SelectedTile(state)) = 0;
  state.PieceSelected = false;
  state.PieceCount -= 2;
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

ClickResult ClickCell(GameState& state, Cell hit) {
  ClickResult result;
  if (state.Paused) return result;
  result.sound = true;
  const auto endSelection = [&] {
    if (state.PieceSelected) result.outcome = ClickOutcome::Deselected;
    state.PieceSelected = false;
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

TickResult Tick(GameState& state, int intervalMs, Pcg32& random) {
  TickResult result;
  if (state.Paused) return result;
  state.Seconds += intervalMs / 1000;
  const auto spot = FindDropSpot(state.Board, state.TileQueue[0], KeptCell(state), random);
  if (spot) {
    state.Board(*spot) = TakeTile(state.TileQueue, state.KindCount, random);
    ++state.PieceCount;
    result.spot = *spot;
    result.outcome = TickOutcome::Dropped;
  }
  if (state.PieceCount >= state.MaxPieces && spot)
    endGame(state, GameEnd::LostAtLimit);
  else if (IsStalled(state))
    endGame(state, GameEnd::LostStalled);
  if (state.Ended()) result.outcome = TickOutcome::Lost;
  if (result.outcome != TickOutcome::Nothing)
    result.comment = DropComment(state.PieceCount, state.Seconds);
  return result;
}

std::string PauseGame(GameState& state, bool pause) {
  if (!pause && state.Ended()) return "";
  state.Paused = pause;
  return pause ? kPausedComment : kContinuesComment;
}

HintResult TakeHint(GameState& state) {
  HintResult result;
  if (state.Paused) return result;
  result.pair = FindFreePair(state.Board);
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

std::string NoFreePairNote(const GameState& state) {
  if (FindFreePair(state.Board)) return "";
  return NoPairComment(TileCanFall(state));
}
