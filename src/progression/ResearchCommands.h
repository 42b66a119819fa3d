#pragma once

namespace platform {
class ScenarioCommands;
}

namespace brickvale {

// The scenario commands of research, for --script: `research ID` (one common level, bought as the
// research panel buys it); and the values `print` can show: CommonUpgradesDone,
// LifetimeCommonUpgrades, EpicUpgradesDone, AllUpgradesDone, every research variable by its name
// (C_PurchaseInterval, E_FullHousesBirths...) and `researches` (the common researches of the open
// tiers with their levels and prices). Numbers print in full precision; a figure of a city that is not
// loaded prints "none".
class ResearchCommands {
 public:
  static void Register(platform::ScenarioCommands& commands);
};

}  // namespace brickvale
