#pragma once

#include "platform/BuildInfo.h"

namespace brickvale {

// Whether the balancing bot drives this run. While it does, the managers start differently: no income
// tick, no births, no periodic saving (every write stays in memory), the settings are not applied and
// no local notification is scheduled, and money starts at 0; the bot plays in simulated minutes
// instead. In a normal build nothing can be present: Present() is a constant false there.
class BotPresence {
 public:
  static bool Present() {
    if constexpr (platform::build::kDevelopmentBuild) {
      return _present;
    } else {
      return false;
    }
  }
  // Set by the bot before the start-up scene loads and cleared when it is done.
  static void SetPresent(bool present) { _present = present; }

 private:
  static inline bool _present = false;
};

}  // namespace brickvale
