// Decoding and drawing the pictures that every screen uses.
#include <benchmark/benchmark.h>

#include "platform/Resources.h"

namespace {

// At the drawing scale num/den: 9/5 and 18/5 are those of 1920 x 1080 and 3840 x 2160.
void DecodeBackgroundJpeg(benchmark::State& state) {
  platform::SetDrawingScale(
      platform::Scale::Of(static_cast<int>(state.range(0)), static_cast<int>(state.range(1))));
  platform::Bitmap picture;
  for (auto _ : state) {
    platform::LoadJpegResource("BGstandard", picture);
    benchmark::DoNotOptimize(picture.Row(0));
  }
  platform::SetDrawingScale(1);
}
BENCHMARK(DecodeBackgroundJpeg)
    ->Args({1, 1})
    ->Args({2, 1})
    ->Args({9, 5})
    ->Args({18, 5})
    ->Unit(benchmark::kMillisecond);

void StretchBackgroundOverSurface(benchmark::State& state) {
  platform::Bitmap picture;
  platform::LoadJpegResource("BGhieroglyphs", picture);
  platform::Bitmap surface(800, 581);
  for (auto _ : state) {
    surface.StretchDraw({0, 0, 800, 581}, picture);
    benchmark::DoNotOptimize(surface.Row(0));
  }
}
BENCHMARK(StretchBackgroundOverSurface)->Unit(benchmark::kMicrosecond);

}  // namespace
