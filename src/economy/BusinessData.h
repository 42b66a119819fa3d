#pragma once

#include "economy/BuildingRecord.h"

namespace brickvale {

// One business of a city; its BaseCapacity is in purchases per second.
struct BusinessData : BuildingRecord {
  // BaseCapacity × C_BusinessesCapacityIncreased.
  double Capacity() const;
  // The price actually paid: BuildCost × E_BusinessCostReduced.
  double BuildCostReduced() const;
};

}  // namespace brickvale
