#pragma once

#include <cstddef>
#include <cstdint>

namespace brickvale {

// A choice among `count` that follows only the map's seed, an id and a salt: the same plot, block or
// tree keeps its look and place from run to run, whoever asks.
class SeededPick {
 public:
  static size_t Of(uint64_t seed, int32_t id, size_t salt, size_t count) {
    uint64_t mixed =
        (seed + 0x9E3779B97F4A7C15ULL * static_cast<uint64_t>(id + 1)) ^ (salt * 0xBF58476D1CE4E5B9ULL);
    mixed ^= mixed >> 31;
    mixed *= 0x94D049BB133111EBULL;
    mixed ^= mixed >> 29;
    return static_cast<size_t>(mixed % count);
  }
};

}  // namespace brickvale
