/*
 * Scales a house's base figures by the current research multipliers, so ResearchVariables must
 * exist before these methods run.
 */
#include "economy/HouseData.h"

#include "economy/ResearchVariables.h"

namespace brickvale {

double HouseData::Capacity() const {
  return BaseCapacity * ResearchVariables::instance->C_HousesCapacityIncreased.Value;
}

double HouseData::BuildCostReduced() const {
  return BuildCost * ResearchVariables::instance->E_HouseCostReduced.Value;
}

void HouseData::AddPeople(double amount) {
  PeopleCount += amount;
  const double capacity = Capacity();
  // The whole count is capped, not just the addition: a house already above its capacity drops to
  // it.
  if (PeopleCount > capacity) PeopleCount = capacity;
}

}  // namespace brickvale
