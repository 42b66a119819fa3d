/*
 * Turns the money earned in a run into prestige points, works out what a point adds to income, and
 * starts the reset. Earnings come from the ledger, pass through a power curve, then through a
 * research factor, and end up in PrestigePoints. Prestige() pays the points before it raises
 * OnPrestige, because listeners reset the earnings the points are computed from.
 */
#include "progression/PrestidgeManager.h"

#include <cmath>
#include <functional>

#include "economy/Counters.h"
#include "economy/GameManager.h"
#include "foundation/SaveManager.h"
#include "platform/Log.h"
#include "progression/MissionsManager.h"
#include "progression/UpgradesManager.h"

namespace brickvale {
namespace {

// A research variable, or its base value 1 while research is not loaded.
double ResearchFactor(MyDouble UpgradesManager::*variable) {
  return UpgradesManager::instance ? (UpgradesManager::instance->*variable).Value : 1.0;
}

bool FiniteNonNegative(double value) {
  return std::isfinite(value) && value >= 0.0;
}

}  // namespace

PrestidgeManager::PrestidgeManager() {
  _saved.Add("PrestigePoints", "Permanent", PrestigePoints,
             std::function<bool(const double&)>(FiniteNonNegative));
  _saved.Add("Prestiges", "Permanent", Prestiges,
             std::function<bool(const int32_t&)>(SavedProperties::NonNegativeInt));
}

double PrestidgeManager::PrestigePointValue() const {
  // The research variable is a factor with base 1, so only its excess counts: 1.15 gives 0.1 +
  // 0.15 = 0.25, and research that is not loaded adds nothing.
  return ZP + (ResearchFactor(&UpgradesManager::E_PrestigeBonusIncreased) - 1.0);
}

double PrestidgeManager::PrestigePointPercentValue() const {
  double percent = PrestigePointValue() * 100.0;
  // 0.1 + 0.15 is 0.24999999999999997 in doubles: the whole part alone would show 24 %.
  const double nearest = std::round(percent);
  if (std::abs(percent - nearest) <= 1e-9) percent = nearest;
  return std::floor(percent);
}

double PrestidgeManager::CalculatePrestidgeCollect() const {
  if (!GameManager::instance) return 0.0;
  const double earnings = GameManager::instance->PrestigeEarnings;
  if (!FiniteNonNegative(earnings)) return 0.0;
  // Earnings of 1,000,000 give 1 point, a thousand billion gives 1,000,000 ^ 0.15 = 7.94, so 7,
  // and anything under START gives 0.
  return std::floor(std::pow(earnings / START, W));
}

double PrestidgeManager::PrestigePointsToCollectWithBonus() const {
  // Floored a second time, so a bonus can vanish on small amounts: 1 × 1.5 stays 1, while 7 × 1.15
  // = 8.05 gives 8.
  return std::floor(CalculatePrestidgeCollect() *
                    ResearchFactor(&UpgradesManager::E_MorePrestigeWhenPrestige));
}

bool PrestidgeManager::PrestigeAvailable() const {
  if (ResetUnderWay() || !MissionsManager::instance) return false;
  // The threshold uses the points before the research bonus.
  return MissionsManager::instance->PrestigeMissionCompleted() && CalculatePrestidgeCollect() >= 1.0;
}

bool PrestidgeManager::ResetUnderWay() const {
  // The save store suspends saving from the start of either reset until the next city has loaded.
  return _prestiging || (SaveManager::Instance && SaveManager::Instance->SavingSuspended());
}

void PrestidgeManager::Prestige() {
  if (ResetUnderWay()) {
    platform::Log::Line("[PrestidgeManager] A reset of the run is under way: prestige ignored");
    return;
  }
  // From the earnings before anything is reset.
  GivePrestigePoints(PrestigePointsToCollectWithBonus());
  Prestiges = Counters::Add(Prestiges, 1);
  // Set before the event, so a listener that calls Prestige() again is turned away.
  _prestiging = true;
  OnPrestige.Raise();
}

void PrestidgeManager::GivePrestigePoints(double points) {
  if (!FiniteNonNegative(points)) {
    platform::Log::Line("[PrestidgeManager] Ignored prestige points that are not a number of 0 or more");
    return;
  }
  PrestigePoints += points;
}

}  // namespace brickvale
