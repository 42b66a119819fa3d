#pragma once

#include <string_view>
#include <vector>

#include "economy/HouseData.h"

namespace brickvale {

class AssetReader;

// The houses of every city, in the designers' order ("1 HousesData").
struct HousesData {
  static constexpr std::string_view kResourceName = "1 HousesData";

  std::vector<HouseData> housesData;

  // Ids unique across the asset.
  static HousesData Read(const AssetReader& file);
};

}  // namespace brickvale
