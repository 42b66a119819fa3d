/*
 * Holds the list of cities with a pointer to the current one, and checks once a second whether
 * moving on has become possible. OnSaveLoaded fills both and must come before Start, whose check
 * dereferences CurrentCity. CityPrestideUp switches the city and raises an event; GameManager,
 * listening, resets the city's records and loads the new scene.
 */
#include "economy/CityManager.h"

#include <limits>

#include "economy/AssetRegistry.h"
#include "economy/CitiesData.h"
#include "economy/GameManager.h"
#include "economy/ResearchVariables.h"
#include "foundation/SaveManager.h"
#include "platform/TaskWaits.h"

namespace brickvale {

CityManager::CityManager()
    : _currentCityID([this] { return CurrentCity ? CurrentCity->ID : _currentCityID.pending; }) {
  _saved.Add("CurrentCityID", "Prestige", _currentCityID);
}

const City* CityManager::CityByID(int32_t id) const {
  for (const City& city : Cities) {
    if (city.ID == id) return &city;
  }
  return nullptr;
}

std::string CityManager::CityFlag(int32_t cityID) const {
  const City* city = CityByID(cityID);
  return city ? city->Flag : std::string();
}

double CityManager::PrestidgeCityValue() const {
  const City* next = NextCity();
  return next ? next->MinPreviousCityValue : std::numeric_limits<double>::infinity();
}

double CityManager::CityValue() const {
  // With 2 a second and a valuation of 1.5 this gives 2 × 86400 × 1.5 = 259200.
  return GameManager::instance->MoneyPerSec() * 60 * 60 * 24 *
         ResearchVariables::instance->E_CityValuation.Value;
}

bool CityManager::CanPrestige() const {
  return HasNextCity() && CityValue() >= PrestidgeCityValue();
}

void CityManager::CheckNextCity() {
  if (!PrestigeAble && CanPrestige()) {
    PrestigeAble = true;
    OnCanPrestige.Raise();
  }
}

void CityManager::CityPrestideUp() {
  if (!HasNextCity() || !PrestigeAble) return;
  // Once a move or a prestige has started the run is being reset: a second request before the next
  // city has loaded would skip a city or undo the prestige's return to the first one.
  if (SaveManager::Instance && SaveManager::Instance->SavingSuspended()) return;
  // Switched before the event, because GameManager's handler loads the scene of whichever city is
  // current by then.
  CurrentCity = NextCity();
  OnCityPrestige.Raise();
}

void CityManager::SetCityByID(int32_t id) {
  CurrentCity = CityByID(id);
  if (!CurrentCity) CurrentCity = CityByID(0);
}

void CityManager::LoadCities() {
  Cities = AssetRegistry::Load<CitiesData>(CitiesData::kResourceName).citiesData;
  CurrentCity = CityByID(0);
}

void CityManager::OnSaveLoaded() {
  LoadCities();
  // Takes the pending id, since the slot's getter would now answer with the city LoadCities has
  // just made current.
  SetCityByID(_currentCityID.pending);
  PrestigeAble = false;
}

void CityManager::Start() {
  StartCoroutine(PeriodicCheck());
  CityLoaded.Raise();
}

platform::Task CityManager::PeriodicCheck() {
  while (true) {
    CheckNextCity();
    co_await platform::WaitForSeconds(1.0);
  }
}

}  // namespace brickvale
