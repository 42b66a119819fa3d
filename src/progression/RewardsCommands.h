#pragma once

namespace platform {
class ScenarioCommands;
}

namespace brickvale {

// The scenario commands of prestige, gifts and daily rewards, for --script: `prestige` (the prestige
// panel's confirmed button: refused while no prestige is available), `daily-collect` (collect the
// daily gift that is ready), `gift-collect` (accept the oldest gift or advertisement offer waiting as a
// notification), `gift-random` and `gift-rewarded` (make a random gift or an advertisement offer now
// instead of waiting for its timer); and the values PrestigePoints, Prestiges, PrestigePointsToCollect,
// PrestigeAvailable, RewardsCollected, DailyRewardReady and CurrentOfferId.
class RewardsCommands {
 public:
  static void Register(platform::ScenarioCommands& commands);
};

}  // namespace brickvale
