/*
 * Sends out the slots' cars from one coroutine that starts with the component and never ends. Each
 * pass picks cars that are built, configured and not yet driving, and pauses at random before each
 * departure. Cars are kept as handles and tested before use, and the counts skip the ones that are
 * gone.
 */
#include "world/traffic/ParkingBuilding.h"

#include "platform/RandomStream.h"
#include "platform/TaskWaits.h"

namespace brickvale {

ParkingBuilding::ParkingBuilding(std::vector<VehicleObject*> vehicleObjects) {
  for (VehicleObject* vehicle : vehicleObjects) _vehicleObjects.emplace_back(vehicle);
}

int ParkingBuilding::DrivingCount() const {
  int driving = 0;
  for (const auto& vehicle : _vehicleObjects) driving += vehicle && vehicle->Driving ? 1 : 0;
  return driving;
}

int ParkingBuilding::ParkedCount() const {
  int parked = 0;
  for (const auto& vehicle : _vehicleObjects) parked += vehicle && !vehicle->Driving ? 1 : 0;
  return parked;
}

void ParkingBuilding::Start() {
  StartCoroutine(Dispatch());
}

platform::Task ParkingBuilding::Dispatch() {
  co_await platform::WaitForSeconds(platform::RandomStream::Movers().Range(0.5f, 1.0f));
  while (true) {
    for (const auto& vehicle : _vehicleObjects) {
      if (!vehicle || !vehicle->Built() || vehicle->Driving || !vehicle->Configured()) continue;
      co_await platform::WaitForSeconds(platform::RandomStream::Movers().Range(0.5f, 1.0f));
      // The wait may have outlived the car, or another pass may have sent it.
      if (vehicle && !vehicle->Driving) vehicle->Drive();
    }
    // Also keeps the loop from spinning: a pass that finds nobody to send reaches no other wait.
    co_await platform::WaitForSeconds(platform::RandomStream::Movers().Range(1.0f, 2.0f));
    co_await platform::WaitForSeconds(platform::RandomStream::Movers().Range(0.5f, 1.0f));
  }
}

}  // namespace brickvale
