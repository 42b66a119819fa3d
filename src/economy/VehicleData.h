#pragma once

#include "economy/BuildingRecord.h"

namespace brickvale {

// One vehicle of a city, standing on a parking slot; its BaseCapacity is in purchases per second.
struct VehicleData : BuildingRecord {
  // BaseCapacity × C_VehiclesCapacityIncreased.
  double Capacity() const;
  // The price actually paid: BuildCost × E_VehicleCostReduced.
  double BuildCostReduced() const;
};

}  // namespace brickvale
