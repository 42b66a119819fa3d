#include "economy/HouseData.h"

#include "progression/UpgradesManager.h"

namespace brickvale {

double HouseData::Capacity() const {
  return BaseCapacity * UpgradesManager::instance->C_HousesCapacityIncreased.Value;
}

double HouseData::BuildCostReduced() const {
  return BuildCost * UpgradesManager::instance->E_HouseCostReduced.Value;
}

void HouseData::AddPeople(double amount) {
  PeopleCount += amount;
  const double capacity = Capacity();
  if (PeopleCount > capacity) PeopleCount = capacity;
}

}  // namespace brickvale
