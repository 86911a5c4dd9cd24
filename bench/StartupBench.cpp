// Start-up: every object of the program created and the first frame composed.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>

#include "platform/Application.h"
#include "platform/Headless.h"
#include "platform/Media.h"
#include "runtime/Errors.h"
#include "shell/Program.h"

namespace {

// Runs from a copy of the shipped data folder, with real media on SDL's dummy audio device
// so that the sound font is loaded as on a player's machine (SDL_AUDIODRIVER=none measures
// without it).
void StartUpToFirstFrame(benchmark::State& state) {
  namespace fs = std::filesystem;
  const fs::path data = fs::temp_directory_path() / "quorvel-bench-data";
  fs::remove_all(data);
  fs::copy(QUORVEL_SOURCE_DIR "/data", data, fs::copy_options::recursive);
  const fs::path previous = fs::current_path();
  fs::current_path(data);
  setenv("SDL_AUDIODRIVER", "dummy", 0);
  for (auto _ : state) {
    auto app = std::make_unique<platform::Application>(
        std::make_unique<platform::HeadlessBackend>(), kProgramTitle);
    try {
      app->SetMedia(platform::MakeMixerBackend());
    } catch (const runtime::RuntimeError&) {
      // No audio device: the program plays silently, as here.
    }
    Program program;
    CreateProgram(*app, program);
    app->Start();
    benchmark::DoNotOptimize(app->Frame());
    // Ending the program is not start-up.
    state.PauseTiming();
    app.reset();
    state.ResumeTiming();
  }
  fs::current_path(previous);
  fs::remove_all(data);
}
BENCHMARK(StartUpToFirstFrame)->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace
