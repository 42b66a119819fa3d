#pragma once

#include <string_view>
#include <vector>

#include "progression/MultiplierBoost.h"

namespace brickvale {

class AssetReader;

// The catalogue of profit boosts, in display order as authored ("MultipliersData").
struct MultipliersData {
  static constexpr std::string_view kResourceName = "MultipliersData";

  std::vector<MultiplierBoost> MultiplierBoosts;

  // Ids unique across the asset.
  static MultipliersData Read(const AssetReader& file);
};

}  // namespace brickvale
