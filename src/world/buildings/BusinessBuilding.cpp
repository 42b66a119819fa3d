/*
 * Ties the shared plot behaviour of PlotBuilding to businesses. The constructor hands the base its
 * events, quiet time and tap kind, and the overrides answer from BusinessesManager; without a
 * manager both answers are no.
 */
#include "world/buildings/BusinessBuilding.h"

#include "economy/BusinessesManager.h"

namespace brickvale {

BusinessBuilding::BusinessBuilding(PlotParts parts)
    : PlotBuilding(parts, {"BusinessBuilding", kQuietSeconds, BusinessesManager::OnBusinessBought,
                           BusinessesManager::OnBusinessCapacityWarningON,
                           BusinessesManager::OnBusinessCapacityWargningOFF, BuildingTaps::Kind::Business}) {}

BusinessData* BusinessBuilding::Business() const {
  return BusinessesManager::Instance ? BusinessesManager::Instance->BusinessByBuildingId(BuildingId)
                                     : nullptr;
}

bool BusinessBuilding::RecordBuilt() const {
  const BusinessData* record = Business();
  // Business() may return the record that is next for sale, so it must also be built and belong to
  // this very plot.
  return record && record->Built && record->BuildingId == BuildingId;
}

bool BusinessBuilding::CanBuildNext() const {
  return BusinessesManager::Instance && BusinessesManager::Instance->CanBuildBusiness();
}

}  // namespace brickvale
