#pragma once

#include <cstdint>
#include <vector>

#include "economy/HouseData.h"
#include "economy/SaveSlot.h"
#include "foundation/HouseSave.h"
#include "foundation/ISaveable.h"
#include "platform/Component.h"
#include "platform/Event.h"

namespace brickvale {

// The current city's houses: bought in data order (the tapped plot only decides where each stands),
// filled by births every second, checked for crowding every second, and filled in bulk by rewards.
class HousesManager : public platform::Component, public ISaveable {
 public:
  static inline HousesManager* Instance = nullptr;
  static inline platform::Event<> OnHouseBought;
  static inline platform::Event<> OnHouseCapacityWarningON;
  static inline platform::Event<> OnHouseCapacityWargningOFF;

  // Utilisation above which the crowding warning goes on.
  static constexpr double kWarningUtilization = 0.8;

  HousesManager();

  std::vector<HouseData> Houses;  // the current city's houses, in data order

  // C_BirthsPerHouse × E_BirthRateIncreased; 0 without research.
  double BirthsPerHousePerMinute() const;
  // The first min(CurrentCity.Buildings, count) houses: the city's plots; a new list per call.
  std::vector<HouseData*> HousesAvailableInCurrentCity();
  double HousesCapacity() const;
  // People ÷ HousesCapacity (NaN with no house built and nobody in town).
  double HousesUtilization() const;
  int32_t HousesCount() const { return static_cast<int32_t>(Houses.size()); }
  int32_t HousesBuilt() const;
  double FreePlaces() const;
  // The first house not built, or nullptr.
  HouseData* NextHouse();
  // The first house on that plot, else NextHouse.
  HouseData* HouseByBuildingId(int32_t buildingId);
  bool CanBuildHouse();
  // Buys NextHouse at its reduced price and ties it to the plot; false (with the refusal sound) when
  // unaffordable or every house is built.
  bool BuildHouse(int32_t buildingId);
  // Adds citizens in bulk over the available houses. With maxPerHouse > 0 every built house gets that
  // many (clamped) and `people` is not used; otherwise `people` is shared evenly, then the rest fills
  // houses in order. Citizens who find no room are lost. Raises no event.
  void AddPeople(double people, double maxPerHouse);
  // Applies a saved list. A list with more than one entry on plot 0 predates plots: each house then
  // stands on the plot of its own id. An entry whose key names no house of this city is logged and
  // skipped, and a negative or non-finite citizen count becomes 0.
  void SetUpHouses(const std::vector<HouseSave>& housesByBuilt);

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
  platform::Task Births();
  platform::Task CapacityCheck();
  std::vector<HouseSave> SavedForm() const;

  bool _warning = false;
  SaveSlot<std::vector<HouseSave>> _housesSave;
  SavedProperties _saved;
};

}  // namespace brickvale
