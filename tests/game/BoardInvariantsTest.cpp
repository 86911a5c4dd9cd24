/*
 * Checks BrokenInvariant against a freshly dealt game: each case deals Pyramid at difficulty 2,
 * which must report nothing, then applies one kind of damage and expects the report to contain
 * that case's fragment.
 */
#include "support/BoardInvariants.h"

#include <gtest/gtest.h>

#include <functional>

#include "support/GameFixture.h"

namespace {

class BoardInvariantsTest : public GameFixture {};

TEST_F(BoardInvariantsTest, HoldAfterADealAndBreakOnEveryKindOfDamage) {
  const std::string layout = dir.path() + "Layout/Pyramid.slo";
  const struct {
    const char* name;
    std::function<void(TFgame&)> damage;
    const char* expected;
  } cases[] = {
      {"gap in a stack",
       [](TFgame& g) {
         // A lone tile on layer 2 of stack 3,3 leaves layer 1 empty beneath it, and PieceCount 1
         // keeps the count matching the board.
         g.State.Board.Clear();
         g.State.Board(3, 3, 2) = 1;
         g.State.PieceCount = 1;
       },
       "a gap in a stack at 3,3,1"},
      {"count off", [](TFgame& g) { ++g.State.PieceCount; }, "PieceCount"},
      {"kind out of range", [](TFgame& g) { g.State.Board(8, 6, 1) = g.State.KindCount + 1; },
       "kind"},
      {"queue short", [](TFgame& g) { g.State.TileQueue[29] = g.State.TileQueue[28] = 0; },
       "the queue holds 28 tiles"},
      {"queue pair split",
       [](TFgame& g) {
         // Entries 0 to 3 become 1, 2, 1, 2, so each of them differs from the one after it.
         for (int i = 0; i < 4; ++i) g.State.TileQueue[i] = static_cast<std::int8_t>(i % 2 + 1);
       },
       "and the next differ"},
      {"loss limit passed", [](TFgame& g) { g.State.MaxPieces = g.State.PieceCount - 1; },
       "loss limit"},
      {"timer while paused", [](TFgame& g) { g.State.Paused = true; }, "piece timer"},
  };
  for (const auto& c : cases) {
    StartGame(layout, 2);
    ASSERT_EQ(BrokenInvariant(game()), "") << c.name;
    c.damage(game());
    EXPECT_NE(BrokenInvariant(game()).find(c.expected), std::string::npos)
        << c.name << ": " << BrokenInvariant(game());
  }
}

}  // namespace
