/*
 * Scales a business's authored capacity and price by the current research values, on each call, so
 * new research applies at once.
 */
#include "economy/BusinessData.h"

#include "economy/ResearchVariables.h"

namespace brickvale {

double BusinessData::Capacity() const {
  return BaseCapacity * ResearchVariables::instance->C_BusinessesCapacityIncreased.Value;
}

double BusinessData::BuildCostReduced() const {
  return BuildCost * ResearchVariables::instance->E_BusinessCostReduced.Value;
}

}  // namespace brickvale
