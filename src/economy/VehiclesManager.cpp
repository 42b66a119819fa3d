/*
 * Supplies the vehicle side of the shared building logic: names, events, sounds, warnings and save
 * entries. On load the city's vehicles are fetched from the design data and the saved list is then
 * laid over them.
 */
#include "economy/VehiclesManager.h"

#include <functional>

#include "economy/AssetRegistry.h"
#include "economy/CityManager.h"
#include "economy/GameManager.h"
#include "economy/NotificationsManager.h"
#include "economy/OldBuildingList.h"
#include "economy/PeopleManager.h"
#include "economy/VehiclesData.h"
#include "services/audio/SfxManager.h"

namespace brickvale {

// The base is constructed before Vehicles, a member of this class, so its constructor must not
// read the list's contents.
VehiclesManager::VehiclesManager()
    : BuildingKindManager(Vehicles, {"VehiclesManager", "vehicle", "Vehicles old save!", OnVehicleBought,
                                     OnVehicleCapacityWarningON, OnVehicleCapacityWargningOFF}) {
  _saved.Add("CarTaps", "Permanent", CarTaps,
             std::function<bool(const double&)>(SavedProperties::NonNegative));
  _saved.Add("VehiclesSave", "City", _savedList);
}

// Demand over capacity: 40 purchases per second against a capacity of 50 give 0.8, the 80% named
// in the warning text.
double VehiclesManager::VehiclesUtilization() const {
  return PeopleManager::Instance->TotalPurchasesPerSec() / VehiclesCapacity();
}

// The pointer leads into Vehicles itself, so it is valid only until that vector is refilled or
// resized.
VehicleData* VehiclesManager::VehicleById(int32_t vehicleId) {
  for (VehicleData& vehicle : Vehicles) {
    if (vehicle.ID == vehicleId) return &vehicle;
  }
  return nullptr;
}

void VehiclesManager::PlayBoughtSounds() {
  if (SfxManager::Instance) {
    SfxManager::Instance->UIButtonTouch.Play();
    SfxManager::Instance->WorldCarEngineStart.Play();
  }
}

void VehiclesManager::SetUpVehicless(const std::vector<BuildingObjectSave>& vehiclesByBuilt) {
  ApplySaved(vehiclesByBuilt, IsOldBuildingList(vehiclesByBuilt));
}

void VehiclesManager::OnSaveLoaded() {
  // The city's vehicles must be in place first, since the saved entries are matched to them by ID.
  LoadCurrentCity(AssetRegistry::Load<VehiclesData>(VehiclesData::kResourceName).vehiclesData);
  SetUpVehicless(_savedList.pending);
}

void VehiclesManager::ShowCapacityWarning() {
  if (NotificationsManager::Instance) {
    NotificationsManager::Instance->ShowNotification(
        NotificationType::VehicleCapacity, "Cars utilization over 80%. Build new cars or upgrade capacity!",
        true);
  }
}

void VehiclesManager::CloseCapacityWarning() {
  if (NotificationsManager::Instance) {
    NotificationsManager::Instance->CloseNotificationByType(NotificationType::VehicleCapacity);
  }
}

}  // namespace brickvale
