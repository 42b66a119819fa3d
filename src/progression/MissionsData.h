#pragma once

#include <string_view>
#include <vector>

#include "progression/Mission.h"

namespace brickvale {

class AssetReader;

// The mission list in the order of play ("MissionsData").
struct MissionsData {
  static constexpr std::string_view kResourceName = "MissionsData";

  std::vector<Mission> missionsData;

  // Ids unique and rising through the list; every CompleteTier target names a tier of "U UpgradesData"
  // that holds researches, and every Boost reward an entry of "MultipliersData".
  static MissionsData Read(const AssetReader& file);
};

}  // namespace brickvale
