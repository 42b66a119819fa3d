#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "economy/City.h"
#include "economy/SaveSlot.h"
#include "foundation/ISaveable.h"
#include "foundation/SceneIndex.h"
#include "platform/Component.h"
#include "platform/Event.h"

namespace brickvale {

// The fixed sequence of cities, the current one and its neighbours, the city value (a day of base
// income) and the decision when the player may move on to the next city.
class CityManager : public platform::Component, public ISaveable {
 public:
  static inline CityManager* instance = nullptr;
  // Raised when the manager starts: once per loaded city scene.
  static inline platform::Event<> CityLoaded;
  // The player moved on; the money ledger leaves the city.
  static inline platform::Event<> OnCityPrestige;
  // Moving on has just become possible.
  static inline platform::Event<> OnCanPrestige;

  CityManager();

  std::vector<City> Cities;
  // Points into Cities once the list is loaded.
  const City* CurrentCity = nullptr;
  bool PrestigeAble = false;

  int32_t CurrentCityID() const { return CurrentCity->ID; }
  int32_t CurrentCitySceneIndex() const { return SceneIndex::City(CurrentCity->ID); }
  bool HasNextCity() const { return HasNext(*CurrentCity); }
  const City* NextCity() const { return GetNext(*CurrentCity); }
  bool HasPreviousCity() const { return HasPrevious(*CurrentCity); }
  const City* PreviousCity() const { return GetPrevious(*CurrentCity); }
  bool HasNext(const City& city) const { return GetNext(city) != nullptr; }
  const City* GetNext(const City& city) const { return CityByID(city.ID + 1); }
  bool HasPrevious(const City& city) const { return GetPrevious(city) != nullptr; }
  const City* GetPrevious(const City& city) const { return CityByID(city.ID - 1); }
  // The first city with that id, or nullptr.
  const City* CityByID(int32_t id) const;
  // The flag of the first city with that id; empty when there is no such city.
  std::string CityFlag(const City& city) const { return CityFlag(city.ID); }
  std::string CityFlag(int32_t cityID) const;
  // The city value needed to move on: the next city's MinPreviousCityValue. Infinite in the last city,
  // which the player can never leave.
  double PrestidgeCityValue() const;
  // MoneyPerSec × 60 × 60 × 24 × E_CityValuation.
  double CityValue() const;
  bool CanPrestige() const;
  // PrestigeAble becomes true (with OnCanPrestige) the first time CanPrestige holds; it stays true for
  // the life of the city scene.
  void CheckNextCity();
  // Makes the next city current and raises OnCityPrestige; nothing without a next city, before
  // moving on is possible, or while a move or a prestige is under way (until the next city has loaded).
  void CityPrestideUp();
  // The city with that id becomes current; an unknown id gives city 0.
  void SetCityByID(int32_t id);
  void LoadCities();

  SavedProperties& GetSavedProperties() override { return _saved; }
  // Loads the list and picks the saved city; must come before the houses, businesses and vehicles.
  void OnSaveLoaded() override;

 protected:
  void Awake() override { instance = this; }
  void Start() override;
  void OnDestroy() override {
    if (instance == this) instance = nullptr;
  }

 private:
  platform::Task PeriodicCheck();

  // The saved current city: written by the save store, read back as the current city's id.
  SaveSlot<int32_t> _currentCityID;
  SavedProperties _saved;
};

}  // namespace brickvale
