// Decoding and drawing the pictures that every screen uses.
#include <benchmark/benchmark.h>

#include "platform/Resources.h"

namespace {

void DecodeBackgroundJpeg(benchmark::State& state) {
  platform::Bitmap picture;
  for (auto _ : state) {
    platform::LoadJpegResource("BGstandard", picture);
    benchmark::DoNotOptimize(picture.Row(0));
  }
}
BENCHMARK(DecodeBackgroundJpeg)->Unit(benchmark::kMillisecond);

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
