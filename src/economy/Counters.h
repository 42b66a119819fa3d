#pragma once

#include <algorithm>
#include <cstdint>
#include <limits>

namespace brickvale {

// Arithmetic for the 32-bit counters of the game (gold, levels, counts): a sum past the int32 range
// stays at its edge instead of wrapping, so an edited save cannot turn a fortune into a debt.
class Counters {
 public:
  // `amount` is a 32-bit quantity widened, so the 64-bit sum itself cannot overflow.
  static int32_t Add(int32_t counter, int64_t amount) {
    return static_cast<int32_t>(std::clamp<int64_t>(static_cast<int64_t>(counter) + amount,
                                                    std::numeric_limits<int32_t>::min(),
                                                    std::numeric_limits<int32_t>::max()));
  }
};

}  // namespace brickvale
