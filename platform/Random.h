#pragma once
// The program's one pseudo-random generator.
#include <cstdint>

namespace platform {

// Seeds the generator from the clock.
void Randomize();
// Seeds the generator with a fixed value (tests).
void SetRandSeed(std::uint32_t seed);
// A uniform integer in 0..n-1; 0 when n <= 0.
int Random(int n);

}  // namespace platform
