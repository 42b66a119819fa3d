/*
 * Judges from the loaded city, the prestige count and IsDone whether the first tutorial is still
 * pending; without a city or PrestidgeManager the answer is empty, not false.
 */
#include "progression/TutorialProgress.h"

#include "economy/CityManager.h"
#include "progression/PrestidgeManager.h"

namespace brickvale {

std::optional<bool> TutorialProgress::FirstTutorialPending() {
  const CityManager* cities = CityManager::instance;
  const PrestidgeManager* prestige = PrestidgeManager::instance;
  if (!cities || !cities->CurrentCity || !prestige) return std::nullopt;
  return cities->CurrentCityID() == 0 && prestige->Prestiges == 0 && !IsDone();
}

}  // namespace brickvale
