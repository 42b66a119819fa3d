#pragma once

#include <string_view>
#include <vector>

#include "economy/VehicleData.h"

namespace brickvale {

class AssetReader;

// The vehicles of every city, in the designers' order ("3 VehiclesData").
struct VehiclesData {
  static constexpr std::string_view kResourceName = "3 VehiclesData";

  std::vector<VehicleData> vehiclesData;

  // Ids unique across the asset.
  static VehiclesData Read(const AssetReader& file);
};

}  // namespace brickvale
