/*
 * Implements the generator's seeding, stepping and bounded draws. Seed primes the state by
 * stepping once before adding the seed and once after. Random turns one or more Next draws into a
 * value below n.
 */
#include "rules/Random.h"

#include <chrono>

Pcg32 Pcg32::FromClock() {
  // XORing the steady and system clock readings mixes two sources into one seed, and the stream
  // stays the default.
  const auto ticks = std::chrono::steady_clock::now().time_since_epoch().count() ^
                     std::chrono::system_clock::now().time_since_epoch().count();
  return Pcg32(static_cast<std::uint64_t>(ticks));
}

void Pcg32::Seed(std::uint64_t seed, std::uint64_t stream) {
  state_ = 0;
  // The low bit is forced to 1 so that the LCG increment is always odd.
  increment_ = (stream << 1u) | 1u;
  Next();
  state_ += seed;
  Next();
}

std::uint32_t Pcg32::Next() {
  const std::uint64_t old = state_;
  state_ = old * 6364136223846793005ULL + increment_;
  const auto shifted = static_cast<std::uint32_t>(((old >> 18u) ^ old) >> 27u);
  const auto rotation = static_cast<std::uint32_t>(old >> 59u);
  return (shifted >> rotation) | (shifted << ((32u - rotation) & 31u));
}

int Pcg32::Random(int n) {
  if (n <= 0) return 0;
  const auto range = static_cast<std::uint32_t>(n);
  std::uint64_t product = std::uint64_t{Next()} * range;
  auto low = static_cast<std::uint32_t>(product);
  // Only a low half below range can fall under the threshold, so the costly modulo is skipped in
  // most draws.
  if (low < range) {
    // Unsigned wrap makes this 2^32 mod n: for n = 6 it is 4, so 4 of the low halves are redrawn.
    const std::uint32_t threshold = (0u - range) % range;
    while (low < threshold) {
      product = std::uint64_t{Next()} * range;
      low = static_cast<std::uint32_t>(product);
    }
  }
  return static_cast<int>(product >> 32u);
}
