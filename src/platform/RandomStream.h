#pragma once

#include <cstdint>

namespace platform {

// A random source of its own, drawn with the same generator and ranges as Random and seeded from
// the game's seed, so a run replays the same with either. What draws from a stream never moves the
// draws of Random: the city's movers can come and go without changing which gift or offer a
// replayed run sees. Main thread only.
class RandomStream {
 public:
  // `salt` tells the streams apart; each restarts whenever Random is seeded anew.
  explicit RandomStream(uint64_t salt) : _salt(salt) {}

  // A whole number in [minInclusive, maxExclusive); minInclusive when the range is empty.
  int Range(int minInclusive, int maxExclusive);
  // A float in [minInclusive, maxInclusive].
  float Range(float minInclusive, float maxInclusive);
  // A float in [0, 1].
  float value();

  // The stream of the city's movers (cars, citizens, planes) and of their speech bubbles.
  static RandomStream& Movers();
  // The stream of the sound effects' variety (which take, its volume and pitch): a sound played or
  // not, with the effects on or off, never changes what the game draws.
  static RandomStream& Sounds();

 private:
  uint64_t Next();

  uint64_t _salt;
  uint64_t _seeding = 0;
  bool _seeded = false;
  uint64_t _s[4] = {};
};

}  // namespace platform
