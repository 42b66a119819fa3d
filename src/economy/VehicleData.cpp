/*
 * Applies the research factors at each call, so nothing is cached; ResearchVariables::instance
 * must be set before either is used.
 */
#include "economy/VehicleData.h"

#include "economy/ResearchVariables.h"

namespace brickvale {

double VehicleData::Capacity() const {
  return BaseCapacity * ResearchVariables::instance->C_VehiclesCapacityIncreased.Value;
}

double VehicleData::BuildCostReduced() const {
  return BuildCost * ResearchVariables::instance->E_VehicleCostReduced.Value;
}

}  // namespace brickvale
