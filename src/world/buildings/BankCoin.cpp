/*
 * Keeps a coin switched off until a later city, a prestige or a large enough population is
 * reached. Start checks once; if none holds, it hides the coin and starts a coroutine that repeats
 * the check, shows the coin and ends.
 */
#include "world/buildings/BankCoin.h"

#include "economy/CityManager.h"
#include "economy/PeopleManager.h"
#include "platform/GameObject.h"
#include "platform/TaskWaits.h"
#include "progression/PrestidgeManager.h"

namespace brickvale {

bool BankCoin::Shown() {
  if (CityManager::instance && CityManager::instance->CurrentCity &&
      CityManager::instance->CurrentCityID() > 0) {
    return true;
  }
  if (PrestidgeManager::instance && PrestidgeManager::instance->Prestiges >= 1) return true;
  // The comparison is strict: exactly 1000 people are not enough.
  return PeopleManager::Instance && PeopleManager::Instance->People() > kPopulation;
}

void BankCoin::Start() {
  if (!_coin || Shown()) return;
  _coin->SetActive(false);
  StartCoroutine(WaitForTown());
}

platform::Task BankCoin::WaitForTown() {
  while (!Shown()) co_await platform::NextSlowStep();
  if (_coin) _coin->SetActive(true);
}

}  // namespace brickvale
