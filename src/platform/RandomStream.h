#pragma once

#include <cstdint>

namespace platform {

// A random source of its own, with the ranges of Random: for a part of the game whose draws must not
// move the draws of the rest (a decoration of the world drawing on the shared source would change
// every reward a seed replays). Seed it from Random::Seed() so a replayed seed replays it too.
class RandomStream {
 public:
  explicit RandomStream(uint64_t seed);

  // A whole number in [minInclusive, maxExclusive); minInclusive when the range is empty.
  int Range(int minInclusive, int maxExclusive);
  // A float in [minInclusive, maxInclusive].
  float Range(float minInclusive, float maxInclusive);
  // A float in [0, 1].
  float value();

  uint64_t Next();

 private:
  uint64_t _s[4] = {};
};

}  // namespace platform
