/*
 * Decides whether progression is logged for this save and keeps the answer in memory and in the
 * player prefs, so later progress does not change it.
 */
#include "progression/AnalyticsEvents.h"

#include "economy/CityManager.h"
#include "economy/GameManager.h"
#include "platform/PlayerPrefs.h"
#include "progression/PrestidgeManager.h"

namespace brickvale {

bool AnalyticsEvents::ShouldLogProgression() {
  if (_loaded) return _shouldLogProgression;
  platform::KeyValueStore& store = platform::PlayerPrefs::Store();
  if (store.HasKey(kKey)) {
    _shouldLogProgression = store.GetInt(kKey, -1) > 0;
  } else {
    // Until the managers and the city exist, the answer is a provisional false that is not stored,
    // so a later call can still decide.
    if (!CityManager::instance || !CityManager::instance->CurrentCity || !PrestidgeManager::instance ||
        !GameManager::instance)
      return false;
    _shouldLogProgression = CityManager::instance->CurrentCityID() == 0 &&
                            PrestidgeManager::instance->Prestiges == 0 &&
                            !(GameManager::instance->MoneyPerSec() > 0.0);
    store.SetInt(kKey, _shouldLogProgression ? 1 : -1);
  }
  _loaded = true;
  return _shouldLogProgression;
}

}  // namespace brickvale
