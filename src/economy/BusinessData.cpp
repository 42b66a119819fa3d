#include "economy/BusinessData.h"

#include "progression/UpgradesManager.h"

namespace brickvale {

double BusinessData::Capacity() const {
  return BaseCapacity * UpgradesManager::instance->C_BusinessesCapacityIncreased.Value;
}

double BusinessData::BuildCostReduced() const {
  return BuildCost * UpgradesManager::instance->E_BusinessCostReduced.Value;
}

}  // namespace brickvale
