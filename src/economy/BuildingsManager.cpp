/*
 * Finds the plot that shows a given house or business by asking the matching manager about each
 * plot in list order. Both managers must exist before a lookup.
 */
#include "economy/BuildingsManager.h"

#include "economy/BusinessesManager.h"
#include "economy/HousesManager.h"

namespace brickvale {

std::optional<int32_t> BuildingsManager::HouseBuildingByHouseId(int32_t id) const {
  for (int32_t plot : HouseBuildings) {
    const HouseData* house = HousesManager::Instance->HouseByBuildingId(plot);
    if (house && house->ID == id) return plot;
  }
  return std::nullopt;
}

// A plot without a business of its own answers with the next one for sale, so that business is
// found on the first such plot.
std::optional<int32_t> BuildingsManager::BusinessBuildingByBusinessId(int32_t id) const {
  for (int32_t plot : BusinessBuildings) {
    const BusinessData* business = BusinessesManager::Instance->BusinessByBuildingId(plot);
    if (business && business->ID == id) return plot;
  }
  return std::nullopt;
}

}  // namespace brickvale
