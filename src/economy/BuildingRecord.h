#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

namespace brickvale {

class AssetReader;

// What a house, a business and a vehicle share: authored in their asset, copied into their manager for
// the current city, bought once and then standing on a plot.
struct BuildingRecord {
  int32_t CityId = 0;
  int32_t ID = 0;
  int32_t BuildingId = -1;  // the map plot (for a vehicle, the parking slot); -1 until it is tied to one
  double BuildCost = 0.0;
  double BaseCapacity = 0.0;
  bool Built = false;

  void Build(int32_t buildingId) {
    Built = true;
    BuildingId = buildingId;
  }

  // The records of the list `listName`, in file order, each with the authored fields CityId, ID,
  // BuildingId, BuildCost and BaseCapacity; ids unique across the list.
  template <typename Record>
  static std::vector<Record> ReadList(const AssetReader& file, std::string_view listName);
};

}  // namespace brickvale
