#pragma once

#include <cstdint>

namespace platform {

// The game's one random source, seeded once at start (--seed, or a fresh seed that is logged so a
// run can be replayed). The generator and the ranges are our own, so a seed gives the same game on
// every machine. Main thread only.
class Random {
 public:
  static void InitState(uint64_t seed);
  static uint64_t Seed();
  // A seed from the operating system's entropy.
  static uint64_t FreshSeed();

  // A whole number in [minInclusive, maxExclusive); minInclusive when the range is empty.
  static int Range(int minInclusive, int maxExclusive);
  // A float in [minInclusive, maxInclusive].
  static float Range(float minInclusive, float maxInclusive);
  // A float in [0, 1].
  static float value();
};

}  // namespace platform
