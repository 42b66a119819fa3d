#pragma once

namespace platform {
class ScenarioCommands;
}

namespace brickvale {

// The scenario commands of boosts and offline earnings, for --script: `boost ID` (start one owned boost
// of the catalogue), `buy-boost ID` (buy one with gold, which starts it), `ad-doubler` (as if a rewarded
// advertisement for the doubler finished), `away SECONDS` (the application goes to the background while
// the device clocks move on, and comes back), `collect-offline` and `double-offline` (the offline
// panel's buttons); and the values BoostValue, AdsCount, TVAdsWatched, MultipliersUsed, OfflineMoney,
// OfflinePeople, OfflineSeconds and OfflineWaiting.
class ProgressionCommands {
 public:
  static void Register(platform::ScenarioCommands& commands);
};

}  // namespace brickvale
