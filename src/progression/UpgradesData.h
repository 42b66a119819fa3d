#pragma once

#include <string_view>
#include <vector>

#include "foundation/KeyIntPair.h"
#include "progression/S_Upgrade.h"

namespace brickvale {

class AssetReader;

// The common researches ("U UpgradesData"): the records, and per tier (Key) the number of common
// researches (Value) that must be done in the city before the tier opens.
struct UpgradesData {
  static constexpr std::string_view kResourceName = "U UpgradesData";

  std::vector<S_Upgrade> upgradesData;
  std::vector<KeyIntPair> minimumResearchesPerTiers;

  // Ids unique, each tier listed once.
  static UpgradesData Read(const AssetReader& file);
  // The records of an upgradesData list, with their ids checked for uniqueness.
  static std::vector<S_Upgrade> ReadUpgrades(const AssetReader& file);
};

}  // namespace brickvale
