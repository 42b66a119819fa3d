/*
 * Ties PlotBuilding to the records of HousesManager and adds a coroutine that sends people out
 * walking. Start runs the base first and launches the coroutine only when Configured() holds. Each
 * pass draws a new random wait of 5 to 15 seconds.
 */
#include "world/buildings/HouseBuilding.h"

#include "economy/HousesManager.h"
#include "platform/TaskWaits.h"
#include "world/people/PersonPool.h"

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

void HouseBuilding::Start() {
  PlotBuilding::Start();
  if (Configured()) StartCoroutine(Walkers());
}

platform::Task HouseBuilding::Walkers() {
  while (true) {
    co_await platform::WaitForSeconds(PersonPool::Dice().Range(kWalkerMinSeconds, kWalkerMaxSeconds));
    // Looked up after the wait, since the record may have changed during it.
    const HouseData* house = House();
    // RecordBuilt() must come first: it is true only when House() finds a record, which makes the
    // dereference after it valid.
    if (RecordBuilt() && house->PeopleCount >= kWalkerPeople && PersonPool::Instance)
      PersonPool::Instance->SpawnWalkingPerson(house->ID);
  }
}

}  // namespace brickvale
