#pragma once
// The game's pseudo-random generator: PCG32 (XSH RR over a 64-bit LCG), whose sequence is
// fixed by its seed on every compiler and standard library, so a seed reproduces a deal.
#include <cstdint>

class Pcg32 {
 public:
  explicit Pcg32(std::uint64_t seed = 0, std::uint64_t stream = kDefaultStream) {
    Seed(seed, stream);
  }
  // A generator seeded from the clock, once at start-up.
  static Pcg32 FromClock();

  void Seed(std::uint64_t seed, std::uint64_t stream = kDefaultStream);
  std::uint32_t Next();
  // Uniform in 0..n-1, 0 for n <= 0, by Lemire's multiply-and-reject: the high half of
  // Next() * n, drawing again while the low half falls in the 2^32 mod n biased values.
  int Random(int n);

 private:
  static constexpr std::uint64_t kDefaultStream = 54;
  std::uint64_t state_ = 0;
  std::uint64_t increment_ = 0;
};
