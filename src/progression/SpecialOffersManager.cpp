/*
 * Keeps the single timed store offer and decides when it begins. After Start, OfferCheck announces
 * the restored offer once, then looks at the player's progress every second until FirstPhaseOver
 * holds. It then calls SetCurrentOffer and ends. The saved offer id is what stops a second offer
 * in later sessions.
 */
#include "progression/SpecialOffersManager.h"

#include <algorithm>

#include "economy/CityManager.h"
#include "economy/GameManager.h"
#include "foundation/ZorvTime.h"
#include "platform/TaskWaits.h"
#include "platform/TimeSpan.h"
#include "progression/PrestidgeManager.h"

namespace brickvale {

SpecialOffersManager::SpecialOffersManager() {
  _saved.Add("SpecialOffersBought", "Permanent", SpecialOffersBought);
  // A stored id that is no text (none) leaves the id empty: no offer.
  _saved.Add("CurrentOfferId", "Permanent", CurrentOfferId);
  _saved.Add("CurrentOfferStart", "Permanent", CurrentOfferStart);
}

bool SpecialOffersManager::IsOfferBoughtAlready(std::string_view id) const {
  return std::find(SpecialOffersBought.begin(), SpecialOffersBought.end(), id) != SpecialOffersBought.end();
}

void SpecialOffersManager::SetCurrentOffer() {
  // An id restored from the save ends here, even when its time has run out, so the end time is not
  // renewed and no event is raised.
  if (!CurrentOfferId.empty()) return;
  CurrentOfferId = std::string(STARTER_PACK_ID);
  // With 12 offer hours, an offer set at 20:00 ends at 08:00 the next day. Id and end time are
  // both set before the event, so listeners read a complete offer.
  CurrentOfferStart = ZorvTime::UTCNow() + platform::TimeSpan(0, kOfferHours, 0, 0);
  OnCurrentOfferChanged.Raise();
}

void SpecialOffersManager::Start() {
  StartCoroutine(OfferCheck());
}

// One sign of progress is enough. A manager that does not exist yet counts as no progress, and the
// next check asks again.
bool SpecialOffersManager::FirstPhaseOver() {
  const CityManager* cities = CityManager::instance;
  if (cities && cities->CurrentCity && cities->CurrentCityID() != 0) return true;
  if (PrestidgeManager::instance && PrestidgeManager::instance->Prestiges != 0) return true;
  return GameManager::instance && GameManager::instance->MoneyPerSec() >= kStarterPackIncome;
}

platform::Task SpecialOffersManager::OfferCheck() {
  // The offer button reads the restored offer once everything has started.
  co_await platform::NextFrame();
  OnCurrentOfferChanged.Raise();
  while (true) {
    co_await platform::WaitForSeconds(1.0);
    if (FirstPhaseOver()) {
      SetCurrentOffer();
      co_return;
    }
  }
}

}  // namespace brickvale
