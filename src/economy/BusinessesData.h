#pragma once

#include <string_view>
#include <vector>

#include "economy/BusinessData.h"

namespace brickvale {

class AssetReader;

// The businesses of every city, in the designers' order ("2 BusinessesData").
struct BusinessesData {
  static constexpr std::string_view kResourceName = "2 BusinessesData";

  std::vector<BusinessData> businessesData;

  // Ids unique across the asset.
  static BusinessesData Read(const AssetReader& file);
};

}  // namespace brickvale
