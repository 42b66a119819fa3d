#pragma once

#include <cstdint>
#include <vector>

#include "economy/SaveSlot.h"
#include "economy/VehicleData.h"
#include "foundation/BuildingObjectSave.h"
#include "foundation/ISaveable.h"
#include "platform/Component.h"
#include "platform/Event.h"

namespace brickvale {

// The current city's vehicle fleet (cars), bought like houses, each tied to the parking slot the
// player tapped; their capacity is one limit of income. Also the count of taps on cars.
class VehiclesManager : public platform::Component, public ISaveable {
 public:
  static inline VehiclesManager* Instance = nullptr;
  static inline platform::Event<> OnVehicleCapacityWarningON;
  static inline platform::Event<> OnVehicleCapacityWargningOFF;
  static inline platform::Event<> OnVehicleBought;

  static constexpr double kWarningUtilization = 0.8;

  VehiclesManager();

  std::vector<VehicleData> Vehicles;  // the current city's vehicles, in data order
  double CarTaps = 0.0;               // taps on cars, ever

  // The first min(CurrentCity.Buildings, count) vehicles; a new list per call.
  std::vector<VehicleData*> VehiclesAvailableInCurrentCity();
  double VehiclesCapacity() const;
  // TotalPurchasesPerSec ÷ VehiclesCapacity.
  double VehiclesUtilization() const;
  int32_t VehiclesCount() const { return static_cast<int32_t>(Vehicles.size()); }
  int32_t VehiclesBuilt() const;
  VehicleData* NextVehicle();
  // The first vehicle on that slot, else NextVehicle.
  VehicleData* VehicleByBuildingId(int32_t buildingId);
  // The vehicle with that ID, or nullptr.
  VehicleData* VehicleById(int32_t vehicleId);
  bool CanBuildVehicle();
  bool BuildVehicle(int32_t buildingId);
  // Applies a saved list. In a list from before slots (IsOldBuildingList) each vehicle stands on the
  // slot of its own id. An entry whose key names no vehicle of this city is logged and skipped.
  void SetUpVehicless(const std::vector<BuildingObjectSave>& vehiclesByBuilt);

  SavedProperties& GetSavedProperties() override { return _saved; }
  void OnSaveLoaded() override;

  bool CapacityWarning() const { return _warning; }

 protected:
  void Awake() override { Instance = this; }
  void Start() override;
  void OnDestroy() override {
    if (Instance == this) Instance = nullptr;
  }

 private:
  platform::Task CapacityCheck();

  bool _warning = false;
  SaveSlot<std::vector<BuildingObjectSave>> _vehiclesSave;
  SavedProperties _saved;
};

}  // namespace brickvale
