#pragma once

#include <cstdint>
#include <string>

namespace brickvale {

class AssetReader;

// One city of the fixed sequence, from the cities asset.
struct City {
  int32_t ID = 0;  // position in the sequence: 0, 1, 2, ...
  std::string Name;
  std::string Country;
  double PurchaseValue = 0.0;         // money per purchase, before research and prestige
  double MinPreviousCityValue = 0.0;  // city value the previous city must reach to move on to this one
  std::string Flag;                   // sprite name
  std::string QuadFlag;               // texture name of the flag on the map
  int32_t Buildings = 0;              // house plots, business plots and vehicle slots: the same count of each

  double DiscoverValue() const { return MinPreviousCityValue * 0.2; }
  // The best city value ever reached is at least a fifth of this city's threshold.
  bool Discovered() const;
  int32_t Level() const { return ID + 1; }

  static City Read(AssetReader& record);
};

}  // namespace brickvale
