/*
 * Adds the money first, then walks the current city's houses, businesses and vehicles and builds
 * the missing ones through their managers.
 */
#include "devtools/TestFill100Percent.h"

#include "economy/BusinessesManager.h"
#include "economy/GameManager.h"
#include "economy/HousesManager.h"
#include "economy/VehiclesManager.h"

namespace brickvale {

void TestFill100Percent::Start() {
  if (!GameManager::instance || !HousesManager::Instance || !BusinessesManager::Instance ||
      !VehiclesManager::Instance)
    return;
  GameManager::instance->AddMoney(kMoney);
  HousesManager& houses = *HousesManager::Instance;
  for (HouseData* house : houses.HousesAvailableInCurrentCity()) {
    // The place is the number built plus one and does not come from the record, so the walk relies
    // on the list being in building order.
    if (!house->Built) houses.BuildHouse(houses.HousesBuilt() + 1);
    // Built is read again, as the call above may not have built this house. A capacity of 40 gets
    // 28 people.
    if (house->Built) house->AddPeople(house->Capacity() * kHousesFill);
  }
  BusinessesManager& businesses = *BusinessesManager::Instance;
  for (BusinessData* business : businesses.BusinessesAvailableInCurrentCity()) {
    if (!business->Built) businesses.BuildBusiness(businesses.BusinessesBuilt() + 1);
  }
  VehiclesManager& vehicles = *VehiclesManager::Instance;
  for (VehicleData* vehicle : vehicles.VehiclesAvailableInCurrentCity()) {
    if (!vehicle->Built) vehicles.BuildVehicle(vehicles.VehiclesBuilt() + 1);
  }
}

}  // namespace brickvale
