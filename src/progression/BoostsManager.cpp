/*
 * Combines the income multipliers into one factor and sells instant cash and people for gold. Both
 * purchases check the gold and the manager that receives the goods before changing anything, then
 * deliver, charge and count the use.
 */
#include "progression/BoostsManager.h"

#include <functional>

#include "economy/Counters.h"
#include "economy/GameManager.h"
#include "economy/GoldManager.h"
#include "economy/HousesManager.h"
#include "economy/ItemType.h"
#include "progression/MultipliersManager.h"

namespace brickvale {

BoostsManager::BoostsManager() {
  _saved.Add("LifetimeBoostUsed", "Permanent", LifetimeBoostUsed,
             std::function<bool(const int32_t&)>(SavedProperties::NonNegativeInt));
  _saved.Add("X2Boost", "Permanent", X2Boost);
  _saved.Add("X2Offline", "Permanent", _x2Offline);
}

void BoostsManager::SetX2Offline(bool value) {
  _x2Offline = value;
  // Raised after the write, so a listener that reads X2Offline() sees the new value; it is raised
  // even when the value did not change.
  OnX2OfflineChanged.Raise();
}

double BoostsManager::ProfitBoostValue() const {
  double value = 1.0;
  // Factors multiply rather than add: running boosts of 3 and 2 with the ad doubler and X2Boost
  // give 3 × 2 × 2 × 2 = 24.
  if (const MultipliersManager* multipliers = MultipliersManager::Instance) {
    for (const ActiveMultiplier& running : multipliers->ActiveMultipliers()) value *= running.Multiplier;
    if (multipliers->TvAdBoost.IsActive()) value *= 2.0;
  }
  if (X2Boost) value *= 2.0;
  return value;
}

bool BoostsManager::BuyInstantCash(double cash, int32_t price, std::string_view minutes) {
  // Gold equal to the price is enough.
  if (!GoldManager::instance || GoldManager::instance->Gold < price || !GameManager::instance) return false;
  GameManager::instance->AddMoney(cash);
  GoldManager::instance->SubstractGold(price, ItemType::BoostCash, minutes);
  LifetimeBoostUsed = Counters::Add(LifetimeBoostUsed, 1);
  return true;
}

bool BoostsManager::BuyInstantPeople(double people, int32_t price, std::string_view minutes) {
  if (!GoldManager::instance || GoldManager::instance->Gold < price || !HousesManager::Instance) return false;
  HousesManager::Instance->AddPeople(people, 0);
  GoldManager::instance->SubstractGold(price, ItemType::BoostPeople, minutes);
  LifetimeBoostUsed = Counters::Add(LifetimeBoostUsed, 1);
  return true;
}

}  // namespace brickvale
