#pragma once

#include <cstdint>

namespace platform {

// A random source of its own: the generator and the ranges of Random, on a state that only its owner
// draws from. What merely decorates the game (citizens' pace, where they step off the tram) draws
// from one, so that it leaves the sequence the game's rules draw from, and with it a replayed run,
// as it was.
class RandomStream {
 public:
  explicit RandomStream(uint64_t seed = 0) { Seed(seed); }

  void Seed(uint64_t value);
  uint64_t seed() const { return _seed; }

  // A whole number in [minInclusive, maxExclusive); minInclusive when the range is empty.
  int Range(int minInclusive, int maxExclusive);
  // A float in [minInclusive, maxInclusive].
  float Range(float minInclusive, float maxInclusive);
  // A float in [0, 1].
  float value();

 private:
  uint64_t Next();

  uint64_t _s[4] = {};
  uint64_t _seed = 0;
};

}  // namespace platform
