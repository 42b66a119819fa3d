#pragma once

#include <string>

#include "platform/ScenarioCommands.h"

namespace brickvale {

// The scenario command `ad finish|close|fail` (what the local ad network's next video does: play to
// the end and close, be closed as soon as it opens, or fail to load) and the value `ads` (readiness,
// what is on screen and the load counters of the rewarded videos and the interstitials).
class AdCommands {
 public:
  static void Register(platform::ScenarioCommands& commands);
  // The value `ads`; "none" while no ad manager runs.
  static std::string Describe();
};

}  // namespace brickvale
