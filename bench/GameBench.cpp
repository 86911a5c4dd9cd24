// The game window's hot paths: composing a full board, a deal, a crowded piece-timer tick.
#include <benchmark/benchmark.h>

#include <filesystem>

#include "game/GameWindow.h"
#include "platform/Application.h"
#include "platform/Headless.h"
#include "rules/Deal.h"
#include "services/DataModule.h"
#include "shell/Program.h"

namespace {

// The data events are created first because the game is built from a reference to them; swapping
// the two lines would pass a null pointer.
struct Harness {
  Harness() : app(std::make_unique<platform::HeadlessBackend>(), kProgramTitle) {
    program.DataEvents = &app.Create<TDataEvents>();
    program.Fgame = &app.Create<TFgame>(*program.DataEvents);
  }
  TFgame& game() { return *program.Fgame; }
  platform::Application app;
  Program program;
};

void ComposeFullBoard(benchmark::State& state) {
  Harness h;
  for (int c = 1; c <= kColumns; ++c)
    for (int r = 1; r <= kRows; ++r)
      for (int l = 1; l <= kLayers; ++l) h.game().State.Board(c, r, l) = (c + r + l) % 35 + 1;
  platform::Bitmap frame(800, 600);
  // Redraw runs once outside the loop, so only PaintTree is timed.
  h.game().Redraw();
  for (auto _ : state) h.game().Surface.PaintTree(frame, {0, 0});
}
BENCHMARK(ComposeFullBoard)->Unit(benchmark::kMicrosecond);

void Deal144Tiles(benchmark::State& state) {
  Layout layout;
  layout.tileCount = 144;
  int left = 144;
  // Stacks of three are filled column by column until 144 tiles are placed: 48 stacks, and left
  // reaches exactly 0.
  for (int c = 1; c <= kColumns && left > 0; ++c)
    for (int r = 1; r <= kRows && left > 0; ++r) {
      layout.heights[c - 1][r - 1] = 3;
      left -= 3;
    }
  Pcg32 random(1);
  for (auto _ : state) {
    // A fresh board and queue each iteration, so every deal starts from empty.
    BoardGrid board;
    QueueSlots queue{};
    FixQueue(queue, 35, random);
    Deal(layout, board, queue, 35, random);
    benchmark::DoNotOptimize(board);
  }
}
BENCHMARK(Deal144Tiles)->Unit(benchmark::kMicrosecond);

// Every stack full or covered by the head's kind: all 1000 attempts fail.
void CrowdedTickSearch(benchmark::State& state) {
  BoardGrid board;
  for (int c = 1; c <= kColumns; ++c)
    for (int r = 1; r <= kRows; ++r) board(c, r, 1) = 7;
  Pcg32 random(1);
  for (auto _ : state) benchmark::DoNotOptimize(FindDropSpot(board, 7, std::nullopt, random));
}
BENCHMARK(CrowdedTickSearch)->Unit(benchmark::kMicrosecond);

}  // namespace
