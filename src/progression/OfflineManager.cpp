/*
 * Pays the player for time away, both in money and in new inhabitants. A finished load or a return
 * from pause leads to GiveOfflineEarnings, which caps the absence and works out both amounts. A
 * short absence is paid at once and silently. A longer one can be held in Money, People and
 * MaxPeoplePerHouse until Collect pays it, with Double allowed once before that. WaitindToCollect
 * marks such a held payout and keeps a new absence from overwriting it.
 */
#include "progression/OfflineManager.h"

#include <algorithm>
#include <vector>

#include "economy/GameManager.h"
#include "economy/HousesManager.h"
#include "foundation/SaveManager.h"
#include "foundation/ZorvTime.h"
#include "platform/TaskWaits.h"
#include "progression/BoostsManager.h"
#include "progression/MultipliersManager.h"
#include "progression/UpgradesManager.h"
#include "services/audio/SfxManager.h"

namespace brickvale {

void OfflineManager::Awake() {
  Instance = this;
  // The houses and the income must be loaded before the absence is paid for.
  _loadCompleted = SaveManager::OnLoadCompleted.Subscribe([this] { GiveOfflineEarnings(); });
}

void OfflineManager::OnDestroy() {
  // Drops the subscription, whose callback captured this object, so that a later load cannot call
  // into it after destruction.
  _loadCompleted = {};
  if (Instance == this) Instance = nullptr;
}

void OfflineManager::OnApplicationPause(bool paused) {
  // Acts only on the return, and only once a save is loaded, since the absence is measured from
  // the save time.
  if (!paused && SaveManager::Instance && SaveManager::Instance->Loaded()) {
    StartCoroutine(GiveOfflineEarningsNextFrame());
  }
}

platform::Task OfflineManager::GiveOfflineEarningsNextFrame() {
  co_await platform::NextFrame{};
  GiveOfflineEarnings();
}

// This factor enters the income ratio, the births ratio and the longest paid absence alike, so
// X2Offline raises all three.
double OfflineManager::BankIncomeMultiplier() const {
  return BoostsManager::Instance && BoostsManager::Instance->X2Offline() ? 2.0 : 1.0;
}

double OfflineManager::OfflineIncomeRatio() const {
  const double research =
      UpgradesManager::instance ? UpgradesManager::instance->E_OfflineQualityIncrease() : 0.0;
  return (BaseIncomeRatio + research) * BankIncomeMultiplier();
}

double OfflineManager::OfflineBirthsRatio() const {
  const double research = UpgradesManager::instance ? UpgradesManager::instance->E_BirthsWhileAway() : 0.0;
  return (BaseBirthsRatio + research) * BankIncomeMultiplier();
}

// Research adds minutes before the doubling: a base of 120 with 30 researched and X2Offline active
// gives 300 minutes.
platform::TimeSpan OfflineManager::MaxOfflineTimeSpan() const {
  const double research =
      UpgradesManager::instance ? UpgradesManager::instance->E_OfflineTimeIncreased.Value : 0.0;
  return platform::TimeSpan::FromSeconds((BaseMaxOffline.TotalMinutes() + research) * BankIncomeMultiplier() *
                                         60.0);
}

void OfflineManager::GiveOfflineEarnings() {
  GiveOfflineEarnings(ZorvTime::OfflineTimeSpan(), ZorvTime::SaveDateTime());
}

void OfflineManager::GiveOfflineEarnings(platform::TimeSpan absence, platform::DateTime saveTime) {
  if (WaitindToCollect || !GameManager::instance || !HousesManager::Instance) return;
  OfflineTimeSpan = std::min(absence, MaxOfflineTimeSpan());
  if (OfflineTimeSpan < platform::TimeSpan(0, 0, 0, 1)) return;
  Money = CalculateOfflineMoney(OfflineTimeSpan, saveTime);

  const bool silent = OfflineTimeSpan.TotalSeconds() <= kSilentSeconds;
  // A silent payout counts births at the full rate, as if the player had never left.
  const double ratio = silent ? 1.0 : OfflineBirthsRatio();
  const double perHouse =
      ratio * OfflineTimeSpan.TotalMinutes() * HousesManager::Instance->BirthsPerHousePerMinute();
  People = 0.0;
  MaxPeoplePerHouse = 0.0;
  for (const HouseData& house : HousesManager::Instance->Houses) {
    if (!house.Built) continue;
    // Each house takes the same number of births up to its free places. With 10 births per house
    // and free places of 4 and 25, People becomes 14 and MaxPeoplePerHouse 10. The lower bound
    // keeps a house without room from reducing the total.
    const double born = std::max(0.0, std::min(perHouse, house.PlacesLeft()));
    MaxPeoplePerHouse = std::max(MaxPeoplePerHouse, born);
    People += born;
  }

  if (silent) {
    GameManager::instance->AddMoney(Money);
    HousesManager::Instance->AddPeople(People, MaxPeoplePerHouse);
    return;
  }
  CanDouble = true;
  if (Money > 0.0 && OnOfflineIncome.SubscriberCount() > 0) {
    // Set before the event, so a listener that calls Collect or Double straight away is not turned
    // back.
    WaitindToCollect = true;
    OnOfflineIncome.Raise();
  }
}

double OfflineManager::CalculateOfflineMoney(platform::TimeSpan offlineTimeSpan,
                                             platform::DateTime saveTime) const {
  if (offlineTimeSpan <= platform::TimeSpan() || !GameManager::instance) return 0.0;
  const double perSecond = GameManager::instance->MoneyPerSec();

  std::vector<ActiveMultiplier> boosts;
  if (const MultipliersManager* multipliers = MultipliersManager::Instance) {
    for (const ActiveMultiplier& running : multipliers->ActiveMultipliers()) {
      // A factor below 1 can only come from an edited save; it would zero the product and divide by it.
      if (running.Multiplier >= 1 && running.EndTime > saveTime) boosts.push_back(running);
    }
    if (multipliers->TvAdBoost.EndTime > saveTime) boosts.push_back(multipliers->TvAdBoost);
  }
  // The loop below walks from one end time to the next, so it needs the earliest first. Out of
  // order, a segment could come out negative.
  std::stable_sort(boosts.begin(), boosts.end(), [](const ActiveMultiplier& a, const ActiveMultiplier& b) {
    return a.EndTime < b.EndTime;
  });

  // The factors are whole numbers, so each division below leaves the product of those still running.
  double product = 1.0;
  for (const ActiveMultiplier& boost : boosts) product *= boost.Multiplier;

  platform::DateTime cursor = saveTime;
  platform::TimeSpan remaining = offlineTimeSpan;
  double sum = 0.0;
  for (const ActiveMultiplier& boost : boosts) {
    // Example at 10 per second, away 200 seconds, with a factor 2 ending 60 seconds after the save
    // and a factor 10 ending after 300. The first segment pays 60 * 10 * 20 = 12000. The second is
    // cut to the 140 seconds left and pays 140 * 10 * 10 = 14000, so sum is 26000. Boosts ending
    // together give a segment of zero length, which only divides out the factor.
    const platform::TimeSpan segment = std::min(boost.EndTime - cursor, remaining);
    sum += segment.TotalSeconds() * perSecond * product;
    product /= boost.Multiplier;
    cursor = cursor + segment;
    remaining = remaining - segment;
    if (remaining < platform::TimeSpan(0, 0, 0, 1)) break;
  }
  // Time beyond the last boost's end earns the plain rate. After an early break, less than a
  // second is left here.
  double total = sum + remaining.TotalSeconds() * perSecond;
  if (BoostsManager::Instance && BoostsManager::Instance->X2Boost) total *= 2.0;
  if (remaining.TotalSeconds() > kSilentSeconds) total *= OfflineIncomeRatio();
  return total;
}

void OfflineManager::Collect() {
  if (!WaitindToCollect) return;
  // Cleared before paying, so a repeated call returns above and the same amounts are not paid
  // twice.
  WaitindToCollect = false;
  if (GameManager::instance) GameManager::instance->AddMoney(Money);
  if (HousesManager::Instance) HousesManager::Instance->AddPeople(People, MaxPeoplePerHouse);
  People = 0.0;
  MaxPeoplePerHouse = 0.0;
  Money = 0.0;
  if (SfxManager::Instance) SfxManager::Instance->UICashReward.Play();
}

// Works only between the payout's announcement and Collect. The event is raised again so that
// listeners can show the doubled amounts, and CanDouble stays false until another long absence
// sets it.
void OfflineManager::Double() {
  if (!CanDouble || !WaitindToCollect) return;
  CanDouble = false;
  Money *= 2.0;
  People *= 2.0;
  MaxPeoplePerHouse *= 2.0;
  OnOfflineIncome.Raise();
}

}  // namespace brickvale
