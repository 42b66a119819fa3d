#pragma once

#include <cstdint>
#include <vector>

#include "economy/BuildingKindManager.h"
#include "economy/HouseData.h"
#include "foundation/HouseSave.h"
#include "platform/Event.h"

namespace brickvale {

// The current city's houses: bought in data order (the tapped plot only decides where each stands),
// filled by births every second, checked for crowding every second, and filled in bulk by rewards.
class HousesManager : public BuildingKindManager<HouseData, HouseSave> {
 public:
  static inline HousesManager* Instance = nullptr;
  static inline platform::Event<> OnHouseBought;
  static inline platform::Event<> OnHouseCapacityWarningON;
  static inline platform::Event<> OnHouseCapacityWargningOFF;

  HousesManager();

  std::vector<HouseData> Houses;  // the current city's houses, in data order

  // C_BirthsPerHouse × E_BirthRateIncreased; 0 without research.
  double BirthsPerHousePerMinute() const;
  std::vector<HouseData*> HousesAvailableInCurrentCity() { return AvailableInCurrentCity(); }
  double HousesCapacity() const { return BuiltCapacity(); }
  // People ÷ HousesCapacity (NaN with no house built and nobody in town).
  double HousesUtilization() const;
  int32_t HousesCount() const { return static_cast<int32_t>(Houses.size()); }
  int32_t HousesBuilt() const { return BuiltCount(); }
  double FreePlaces() const;
  HouseData* NextHouse() { return Next(); }
  HouseData* HouseByBuildingId(int32_t buildingId) { return ByBuildingId(buildingId); }
  bool CanBuildHouse() { return CanBuild(); }
  bool BuildHouse(int32_t buildingId) { return Build(buildingId); }
  // Adds citizens in bulk over the available houses. With maxPerHouse > 0 every built house gets that
  // many (clamped) and `people` is not used; otherwise `people` is shared evenly, then the rest fills
  // houses in order. Citizens who find no room are lost. Raises no event.
  void AddPeople(double people, double maxPerHouse);
  // Applies a saved list. A list with more than one entry on plot 0 predates plots: each house then
  // stands on the plot of its own id. An entry whose key names no house of this city is logged and
  // skipped, and a negative or non-finite citizen count becomes 0.
  void SetUpHouses(const std::vector<HouseSave>& housesByBuilt);

  void OnSaveLoaded() override;

 protected:
  void Awake() override { Instance = this; }
  void Start() override;
  void OnDestroy() override {
    if (Instance == this) Instance = nullptr;
  }

  double Utilization() const override { return HousesUtilization(); }
  void PlayBoughtSounds() override;
  void ShowCapacityWarning() override;
  void CloseCapacityWarning() override;
  HouseSave SavedEntry(const HouseData& house) const override;
  void RestoreEntry(HouseData& house, const HouseSave& saved) override;

 private:
  platform::Task Births();
};

}  // namespace brickvale
