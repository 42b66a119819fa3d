#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace brickvale {

class AssetReader;

// How many minutes each city should take the balancing bot ("Tools/BalancingMinutes"): one entry a
// city, ids 0, 1, 2, ... in order, each a positive number of minutes.
struct BalancingMinutes {
  static constexpr std::string_view kResourceName = "Tools/BalancingMinutes";

  std::vector<float> minutes;  // by city id

  static BalancingMinutes Read(const AssetReader& file);
  // A file given on the command line. Throws AssetError naming the file, the entry and the field.
  static BalancingMinutes ReadFile(const std::string& path);
};

}  // namespace brickvale
