#pragma once

#include <string_view>
#include <vector>

#include "progression/S_Upgrade.h"

namespace brickvale {

class AssetReader;

// The epic researches ("U EpicUpgradesData"); their Tier is not used.
struct EpicUpgradesData {
  static constexpr std::string_view kResourceName = "U EpicUpgradesData";

  std::vector<S_Upgrade> upgradesData;

  static EpicUpgradesData Read(const AssetReader& file);
};

}  // namespace brickvale
