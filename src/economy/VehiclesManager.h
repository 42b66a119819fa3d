#pragma once

#include <cstdint>
#include <vector>

#include "economy/BuildingKindManager.h"
#include "economy/VehicleData.h"
#include "foundation/BuildingObjectSave.h"
#include "platform/Event.h"

namespace brickvale {

// The current city's vehicle fleet (cars), bought like houses, each tied to the parking slot the
// player tapped; their capacity is one limit of income. Also the count of taps on cars.
class VehiclesManager : public BuildingKindManager<VehicleData, BuildingObjectSave> {
 public:
  static inline VehiclesManager* Instance = nullptr;
  static inline platform::Event<> OnVehicleCapacityWarningON;
  static inline platform::Event<> OnVehicleCapacityWargningOFF;
  static inline platform::Event<> OnVehicleBought;

  VehiclesManager();

  std::vector<VehicleData> Vehicles;  // the current city's vehicles, in data order
  double CarTaps = 0.0;               // taps on cars, ever

  std::vector<VehicleData*> VehiclesAvailableInCurrentCity() { return AvailableInCurrentCity(); }
  double VehiclesCapacity() const { return BuiltCapacity(); }
  // TotalPurchasesPerSec ÷ VehiclesCapacity.
  double VehiclesUtilization() const;
  int32_t VehiclesCount() const { return static_cast<int32_t>(Vehicles.size()); }
  int32_t VehiclesBuilt() const { return BuiltCount(); }
  VehicleData* NextVehicle() { return Next(); }
  // The first vehicle on that slot, else NextVehicle.
  VehicleData* VehicleByBuildingId(int32_t buildingId) { return ByBuildingId(buildingId); }
  // The vehicle with that ID, or nullptr.
  VehicleData* VehicleById(int32_t vehicleId);
  bool CanBuildVehicle() { return CanBuild(); }
  bool BuildVehicle(int32_t buildingId) { return Build(buildingId); }
  // Applies a saved list. In a list from before slots (IsOldBuildingList) each vehicle stands on the
  // slot of its own id. An entry whose key names no vehicle of this city is logged and skipped.
  void SetUpVehicless(const std::vector<BuildingObjectSave>& vehiclesByBuilt);

  void OnSaveLoaded() override;

 protected:
  void Awake() override { Instance = this; }
  void OnDestroy() override {
    if (Instance == this) Instance = nullptr;
  }

  double Utilization() const override { return VehiclesUtilization(); }
  void PlayBoughtSounds() override;
  void ShowCapacityWarning() override;
  void CloseCapacityWarning() override;
  BuildingObjectSave SavedEntry(const VehicleData& vehicle) const override {
    return {vehicle.ID, vehicle.Built, vehicle.BuildingId};
  }
};

}  // namespace brickvale
