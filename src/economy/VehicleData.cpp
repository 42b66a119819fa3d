#include "economy/VehicleData.h"

#include "progression/UpgradesManager.h"

namespace brickvale {

double VehicleData::Capacity() const {
  return BaseCapacity * UpgradesManager::instance->C_VehiclesCapacityIncreased.Value;
}

double VehicleData::BuildCostReduced() const {
  return BuildCost * UpgradesManager::instance->E_VehicleCostReduced.Value;
}

}  // namespace brickvale
