#include "economy/VehiclesManager.h"

#include <algorithm>

#include "economy/AssetRegistry.h"
#include "economy/CityManager.h"
#include "economy/GameManager.h"
#include "economy/NotificationsManager.h"
#include "economy/OldBuildingList.h"
#include "economy/PeopleManager.h"
#include "economy/VehiclesData.h"
#include "platform/Log.h"
#include "platform/TaskWaits.h"
#include "services/audio/SfxManager.h"

namespace brickvale {

VehiclesManager::VehiclesManager()
    : _vehiclesSave([this] {
        std::vector<BuildingObjectSave> saved;
        saved.reserve(Vehicles.size());
        for (const VehicleData& vehicle : Vehicles)
          saved.push_back({vehicle.ID, vehicle.Built, vehicle.BuildingId});
        return saved;
      }) {
  _saved.Add("CarTaps", "Permanent", CarTaps,
             std::function<bool(const double&)>(SavedProperties::NonNegative));
  _saved.Add("VehiclesSave", "City", _vehiclesSave);
}

std::vector<VehicleData*> VehiclesManager::VehiclesAvailableInCurrentCity() {
  const size_t count =
      std::min(Vehicles.size(), static_cast<size_t>(CityManager::instance->CurrentCity->Buildings));
  std::vector<VehicleData*> available;
  available.reserve(count);
  for (size_t i = 0; i < count; ++i) available.push_back(&Vehicles[i]);
  return available;
}

double VehiclesManager::VehiclesCapacity() const {
  double capacity = 0.0;
  for (const VehicleData& vehicle : Vehicles) {
    if (vehicle.Built) capacity += vehicle.Capacity();
  }
  return capacity;
}

double VehiclesManager::VehiclesUtilization() const {
  return PeopleManager::Instance->TotalPurchasesPerSec() / VehiclesCapacity();
}

int32_t VehiclesManager::VehiclesBuilt() const {
  return static_cast<int32_t>(
      std::count_if(Vehicles.begin(), Vehicles.end(), [](const VehicleData& b) { return b.Built; }));
}

VehicleData* VehiclesManager::NextVehicle() {
  for (VehicleData& vehicle : Vehicles) {
    if (!vehicle.Built) return &vehicle;
  }
  return nullptr;
}

VehicleData* VehiclesManager::VehicleByBuildingId(int32_t buildingId) {
  for (VehicleData& vehicle : Vehicles) {
    if (vehicle.BuildingId == buildingId) return &vehicle;
  }
  return NextVehicle();
}

VehicleData* VehiclesManager::VehicleById(int32_t vehicleId) {
  for (VehicleData& vehicle : Vehicles) {
    if (vehicle.ID == vehicleId) return &vehicle;
  }
  return nullptr;
}

bool VehiclesManager::CanBuildVehicle() {
  const VehicleData* next = NextVehicle();
  return next && GameManager::instance->Money >= next->BuildCostReduced();
}

bool VehiclesManager::BuildVehicle(int32_t buildingId) {
  if (!CanBuildVehicle()) {
    if (SfxManager::Instance) SfxManager::Instance->UIResearchUnable.Play();
    return false;
  }
  VehicleData& next = *NextVehicle();
  GameManager::instance->SubstractMoney(next.BuildCostReduced());
  next.Build(buildingId);
  if (SfxManager::Instance) {
    SfxManager::Instance->UIButtonTouch.Play();
    SfxManager::Instance->WorldCarEngineStart.Play();
  }
  OnVehicleBought.Raise();
  return true;
}

void VehiclesManager::SetUpVehicless(const std::vector<BuildingObjectSave>& vehiclesByBuilt) {
  const bool old = IsOldBuildingList(vehiclesByBuilt);
  if (old) platform::Log::Line("Vehicles old save!");
  for (const BuildingObjectSave& saved : vehiclesByBuilt) {
    if (!saved.Value) continue;
    auto vehicle = std::find_if(Vehicles.begin(), Vehicles.end(),
                                [&](const VehicleData& b) { return b.ID == saved.Key; });
    if (vehicle == Vehicles.end()) {
      platform::Log::Line("[VehiclesManager] saved vehicle " + std::to_string(saved.Key) +
                          " is no vehicle of " + CityManager::instance->CurrentCity->Name + ": skipped");
      continue;
    }
    vehicle->BuildingId = old ? vehicle->ID : saved.BuildingId;
    vehicle->Built = true;
  }
}

void VehiclesManager::OnSaveLoaded() {
  Vehicles.clear();
  const int32_t city = CityManager::instance->CurrentCityID();
  for (const VehicleData& record :
       AssetRegistry::Load<VehiclesData>(VehiclesData::kResourceName).vehiclesData) {
    if (record.CityId != city) continue;
    VehicleData vehicle;
    vehicle.CityId = record.CityId;
    vehicle.ID = record.ID;
    vehicle.BuildCost = record.BuildCost;
    vehicle.BaseCapacity = record.BaseCapacity;
    vehicle.BuildingId = record.BuildingId;
    Vehicles.push_back(vehicle);
  }
  SetUpVehicless(_vehiclesSave.pending);
}

void VehiclesManager::Start() {
  StartCoroutine(CapacityCheck());
}

platform::Task VehiclesManager::CapacityCheck() {
  co_await platform::WaitFrames(2);
  while (true) {
    const double utilization = VehiclesUtilization();
    if (utilization > kWarningUtilization && !_warning) {
      _warning = true;
      if (NotificationsManager::Instance) {
        NotificationsManager::Instance->ShowNotification(
            NotificationType::VehicleCapacity,
            "Cars utilization over 80%. Build new cars or upgrade capacity!", true);
      }
      OnVehicleCapacityWarningON.Raise();
    } else if (!(utilization > kWarningUtilization) && _warning) {
      _warning = false;
      if (NotificationsManager::Instance) {
        NotificationsManager::Instance->CloseNotificationByType(NotificationType::VehicleCapacity);
      }
      OnVehicleCapacityWargningOFF.Raise();
    }
    co_await platform::WaitForSeconds(1.0);
  }
}

}  // namespace brickvale
