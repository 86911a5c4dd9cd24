#include "platform/Random.h"

#include <chrono>
#include <random>

namespace platform {

namespace {
// Seeded with 1 until Randomize or SetRandSeed, so the sequence repeats from run to run.
std::mt19937& engine() {
  static std::mt19937 generator{1};
  return generator;
}
}  // namespace

void Randomize() {
  // Two clocks are mixed; only the low 32 bits of the result reach the seed.
  const auto ticks = std::chrono::steady_clock::now().time_since_epoch().count() ^
                     std::chrono::system_clock::now().time_since_epoch().count();
  engine().seed(static_cast<std::uint32_t>(ticks));
}

void SetRandSeed(std::uint32_t seed) {
  engine().seed(seed);
}

int Random(int n) {
  if (n <= 0) return 0;
  return std::uniform_int_distribution<int>(0, n - 1)(engine());
}

}  // namespace platform
