#pragma once

#include <cstdint>

namespace brickvale {

class AssetReader;

// One vehicle of a city: authored in the vehicles asset, copied into the manager for the current city.
struct VehicleData {
  int32_t CityId = 0;
  int32_t ID = 0;
  int32_t BuildingId = -1;  // the parking slot it stands on; -1 until it is tied to one
  double BuildCost = 0.0;
  double BaseCapacity = 0.0;  // purchases per second
  bool Built = false;

  // BaseCapacity × C_VehiclesCapacityIncreased.
  double Capacity() const;
  // The price actually paid: BuildCost × E_VehicleCostReduced.
  double BuildCostReduced() const;
  void Build(int32_t buildingId) {
    Built = true;
    BuildingId = buildingId;
  }

  // The authored fields of one record: CityId, ID, BuildingId, BuildCost, BaseCapacity.
  static VehicleData Read(AssetReader& record);
};

}  // namespace brickvale
