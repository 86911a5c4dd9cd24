#include "support/StyleBots.h"

#include <algorithm>
#include <filesystem>
#include <optional>

#include "rules/LayoutFile.h"

const char* StyleWord(Style style) {
  switch (style) {
    case Style::Steady:
      return "steady";
    case Style::Sensible:
      return "sensible";
    case Style::Holding:
      return "holding";
  }
  return "";
}

std::vector<LayoutFile> ShippedLayouts() {
  std::vector<LayoutFile> layouts;
  for (const auto& entry :
       std::filesystem::directory_iterator(std::string(QUORVEL_SOURCE_DIR) + "/data/Layout"))
    if (entry.path().extension() == ".slo")
      layouts.push_back({entry.path().string(), ReadLayout(entry.path().string())});
  std::ranges::sort(layouts, {}, &LayoutFile::path);
  return layouts;
}

namespace {

bool isFreeTop(const BoardGrid& board, int c, int r) {
  const int top = board.TopLayer(c, r);
  return top != 0 && !IsBlocked(board, c, r, top);
}

// Every pair of free top tiles of one face.
std::vector<TilePair> freePairs(const BoardGrid& board) {
  std::vector<TilePlace> tops;
  for (int r = 1; r <= kRows; ++r)
    for (int c = 1; c <= kColumns; ++c)
      if (isFreeTop(board, c, r)) tops.push_back({c, r, board.TopLayer(c, r)});
  std::vector<TilePair> pairs;
  for (std::size_t i = 0; i < tops.size(); ++i)
    for (std::size_t j = i + 1; j < tops.size(); ++j)
      if (board(tops[i]) == board(tops[j])) pairs.push_back({tops[i], tops[j]});
  return pairs;
}

// What a sensible player sees in a board: free tops, faces with a free pair and stacks left
// count for it; a board of one stack of several tiles is one to avoid.
struct BoardLook {
  int freeTops = 0, kindsPaired = 0, stacks = 0, tiles = 0;
};

BoardLook lookAt(const BoardGrid& board) {
  BoardLook look;
  std::array<int, kMaxKinds + 1> freeOfKind{};
  for (int c = 1; c <= kColumns; ++c)
    for (int r = 1; r <= kRows; ++r) {
      const int top = board.TopLayer(c, r);
      look.tiles += top;
      look.stacks += top > 0 ? 1 : 0;
      if (top == 0 || IsBlocked(board, c, r, top)) continue;
      ++look.freeTops;
      if (++freeOfKind[board(c, r, top)] == 2) ++look.kindsPaired;
    }
  return look;
}

// The pair that leaves the best board, or none where every pair would leave one stack of
// several tiles and waiting can bring a tile.
std::optional<TilePair> sensiblePair(const BoardGrid& board, bool canWait) {
  std::optional<TilePair> best;
  int bestScore = 0;
  for (const TilePair& pair : freePairs(board)) {
    BoardGrid after = board;
    after(pair.first) = 0;
    after(pair.second) = 0;
    const BoardLook look = lookAt(after);
    if (canWait && look.stacks == 1 && look.tiles > 1) continue;
    const int score = 4 * look.kindsPaired + look.freeTops + 3 * look.stacks +
                      2 * (pair.first.layer + pair.second.layer);
    if (!best || score > bestScore) {
      best = pair;
      bestScore = score;
    }
  }
  return best;
}

// The one cell the next tile could fall on, when there is just one and it is a stack.
std::optional<Cell> lastOpenStack(const GameState& state) {
  const int head = state.TileQueue[0];
  if (state.Rules == RuleSet::Balanced && EmptyCellsOf(state.Board, state.Footprint, {}) > 0)
    return std::nullopt;
  std::optional<Cell> open;
  for (int c = 1; c <= kColumns; ++c)
    for (int r = 1; r <= kRows; ++r) {
      if (!CanTake(state.Board, c, r, head)) continue;
      if (open) return std::nullopt;
      open = Cell{c, r};
    }
  return open;
}

class StylePlayer {
 public:
  StylePlayer(const LayoutFile& file, RuleSet rules, int difficulty, std::uint64_t seed)
      : random_(seed) {
    state_.LayoutFile = file.path;
    state_.Difficulty = static_cast<std::int8_t>(difficulty);
    state_.Rules = rules;
    ClearGame(state_);
    DealLayout(state_, file.layout, random_);
    untilTick_ = PieceInterval(state_.Difficulty);
  }

  BotGame Play(Style style, int paceMs) {
    while (!state_.Ended() && clock_ < kUnendedAfterMs) {
      pass(paceMs);
      if (!state_.Ended()) move(style);
    }
    return {state_.End, clock_};
  }

 private:
  void pass(long ms) {
    while (!state_.Ended() && ms >= untilTick_) {
      ms -= untilTick_;
      clock_ += untilTick_;
      Tick(state_, PieceInterval(state_.Difficulty), random_);
      untilTick_ = PieceInterval(state_.Difficulty);
    }
    if (state_.Ended()) return;
    clock_ += ms;
    untilTick_ -= ms;
  }

  void take(const TilePair& pair) {
    ClickCell(state_, {pair.first.c, pair.first.r});
    ClickCell(state_, {pair.second.c, pair.second.r});
  }

  void move(Style style) {
    if (style == Style::Sensible) {
      // Balanced has no last-stack jam to wait for: a tile no stack can take starts a stack.
      const bool canWait = state_.Rules == RuleSet::Classic && TileCanFall(state_);
      if (const auto pair = sensiblePair(state_.Board, canWait)) take(*pair);
      return;
    }
    if (style == Style::Holding) {
      if (state_.PieceSelected) {
        // Its own tile pairs with the second click; any other pair needs it let go first.
        const auto pair = PlayablePair(state_);
        if (pair && pair->first == SelectedTile(state_)) {
          ClickCell(state_, {pair->second.c, pair->second.r});
        } else if (pair) {
          ClickCell(state_, {state_.SelCol, state_.SelRow});
          take(*pair);
        }
      } else if (const auto pair = FindFreePair(state_.Board)) {
        take(*pair);
      }
      if (state_.Ended() || state_.PieceSelected) return;
      const auto open = lastOpenStack(state_);
      if (open && isFreeTop(state_.Board, open->c, open->r)) ClickCell(state_, *open);
      return;
    }
    if (const auto pair = FindFreePair(state_.Board)) take(*pair);
  }

  GameState state_;
  Pcg32 random_;
  long clock_ = 0;
  long untilTick_ = 0;
};

}  // namespace

BotGame PlayStyleGame(const LayoutFile& file, RuleSet rules, int difficulty, Style style,
                      int paceMs, std::uint64_t seed) {
  return StylePlayer(file, rules, difficulty, seed).Play(style, paceMs);
}
