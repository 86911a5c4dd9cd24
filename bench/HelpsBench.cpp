// The free-pair search that every drop and removal now runs, on its longest path: a full
// board whose only free tops (the edge columns) all differ, so every stack is looked at.
#include <benchmark/benchmark.h>

#include "rules/FreePair.h"

namespace {

void FreePairSearchOnAFullBoardWithoutAPair(benchmark::State& state) {
  BoardGrid board;
  for (int c = 1; c <= kColumns; ++c)
    for (int r = 1; r <= kRows; ++r)
      for (int l = 1; l <= kLayers; ++l) board(c, r, l) = 35;
  for (int r = 1; r <= kRows; ++r) {
    board(1, r, kLayers) = r;
    board(kColumns, r, kLayers) = kRows + r;
  }
  for (auto _ : state) benchmark::DoNotOptimize(FindFreePair(board));
}
BENCHMARK(FreePairSearchOnAFullBoardWithoutAPair)->Unit(benchmark::kMicrosecond);

}  // namespace
