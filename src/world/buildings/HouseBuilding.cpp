#include "world/buildings/HouseBuilding.h"

#include "economy/HousesManager.h"

namespace brickvale {

HouseBuilding::HouseBuilding(PlotParts parts)
    : PlotBuilding(parts, {"HouseBuilding", kQuietSeconds, HousesManager::OnHouseBought,
                           HousesManager::OnHouseCapacityWarningON, HousesManager::OnHouseCapacityWargningOFF,
                           BuildingTaps::Kind::House}) {}

HouseData* HouseBuilding::House() const {
  return HousesManager::Instance ? HousesManager::Instance->HouseByBuildingId(BuildingId) : nullptr;
}

bool HouseBuilding::RecordBuilt() const {
  const HouseData* record = House();
  return record && record->Built && record->BuildingId == BuildingId;
}

bool HouseBuilding::CanBuildNext() const {
  return HousesManager::Instance && HousesManager::Instance->CanBuildHouse();
}

}  // namespace brickvale
