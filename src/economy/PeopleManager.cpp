/*
 * Turns promotion taps into citizens and keeps the stock of promotions that pays for them. A tap
 * or a held button leads to Promote, which spends one unit, puts a person into a random house with
 * room and raises the events. The Refill coroutine restores the stock once promoting has paused.
 * Citizens live in the HousesManager's records, so the total is summed from there on request, and
 * that manager and ResearchVariables must exist first.
 */
#include "economy/PeopleManager.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "economy/CityManager.h"
#include "economy/Counters.h"
#include "economy/HousesManager.h"
#include "economy/NotificationsManager.h"
#include "economy/ResearchVariables.h"
#include "platform/Random.h"
#include "platform/TaskWaits.h"
#include "platform/Time.h"
#include "services/audio/SfxManager.h"

namespace brickvale {
namespace {

void PlayDepleted() {
  if (SfxManager::Instance) SfxManager::Instance->UIPromoteDepleted.Play();
}

}  // namespace

// Only these lifetime counters are saved here: citizens are saved with their houses, and the
// promotion stock starts full.
PeopleManager::PeopleManager() {
  const std::function<bool(const double&)> nonNegative = SavedProperties::NonNegative;
  _saved.Add("LifetimePeoplePromotion", "Permanent", LifetimePeoplePromotion, nonNegative);
  _saved.Add("PeopleTaps", "Permanent", PeopleTaps, nonNegative);
}

double PeopleManager::People() const {
  double sum = 0.0;
  for (const HouseData& house : HousesManager::Instance->Houses) sum += house.PeopleCount;
  // Rounded after summing, so fractions in different houses add up: 1.5 and 1.5 give 3, not 2.
  return std::floor(sum);
}

double PeopleManager::PurchasesPerSec() const {
  return ResearchVariables::instance->C_PurchaseInterval.Value * kPurchasesPerSec;
}

double PeopleManager::MaxPromotion() const {
  // This research value is added to the base, whereas the refill research multiplies.
  return BaseMaxPromotion + ResearchVariables::instance->C_PromotionCapacity.Value;
}

double PeopleManager::RefillPerSec() const {
  // With both research values at 1 the stock regains 3 promotions a second.
  return ResearchVariables::instance->C_RefillRateIncreased.Value * 3.0 *
         ResearchVariables::instance->E_RefillRateIncreased.Value;
}

int32_t PeopleManager::HeldPerSec() const {
  // Whole promotions only: 2.9 counts as 2, and anything below 1 gives 0, which turns holding off.
  const double held = std::trunc(ResearchVariables::instance->E_HoldPromotionPerSec.Value);
  // The negated test also catches NaN. The cap below is needed because converting a double beyond
  // the int32 range is undefined.
  if (!(held > 0.0)) return 0;
  return held >= std::numeric_limits<int32_t>::max() ? std::numeric_limits<int32_t>::max()
                                                     : static_cast<int32_t>(held);
}

float PeopleManager::AutoPromotionInterval() const {
  const int32_t held = HeldPerSec();
  // Infinity means that no automatic promotion ever falls due.
  return held > 0 ? 1.0f / static_cast<float>(held) : std::numeric_limits<float>::infinity();
}

bool PeopleManager::CanPromote() const {
  const int32_t held = HeldPerSec();
  // At 4 held promotions a second, 0.25 seconds must have passed since the last attempt.
  return held > 0 && platform::Time::time() >= lastPromoteTime + 1.0 / static_cast<double>(held);
}

bool PeopleManager::LockCam() const {
  return platform::Time::time() < lastPromoteTime + kLockCamSeconds;
}

void PeopleManager::Promote() {
  // Stamped before any check, so a failed attempt also delays the next held promotion, keeps the
  // camera locked and postpones the refill.
  lastPromoteTime = static_cast<float>(platform::Time::time());
  // Any stock above zero pays for a promotion: 0.4 goes down to -0.6, and the next attempt fails
  // until the refill brings it above zero again.
  if (CurrentPromotion <= 0.0) {
    PlayDepleted();
    return;
  }
  // Room is checked before the stock is charged, so full houses cost the player nothing.
  if (CanAddPersonToAnyHouse()) {
    CurrentPromotion -= 1.0;
    AddPersonToRandomHouse();
    OnPromotionChanged.Raise();
    return;
  }
  PlayDepleted();
  std::vector<HouseData*> available = HousesManager::Instance->HousesAvailableInCurrentCity();
  const bool canBuildMore =
      std::any_of(available.begin(), available.end(), [](const HouseData* h) { return !h->Built; });
  std::string text =
      canBuildMore
          ? std::string("Houses full. Build new Houses or upgrade houses capacity!")
          : "Houses full. No more space in " + CityManager::instance->CurrentCity->Name + "." + "\n" +
                "If your city value is high enough, you can sell it and start in a bigger and richer one.";
  if (NotificationsManager::Instance) {
    NotificationsManager::Instance->ShowNotification(NotificationType::HouseCapacity, std::move(text), true);
  }
}

void PeopleManager::PromoteTown() {
  // A tap is not held to the interval of CanPromote. The flag lets PromoteHeld go on from it.
  buttonTapped = true;
  Promote();
}

void PeopleManager::PromoteHeld() {
  if (buttonTapped && CanPromote()) Promote();
}

bool PeopleManager::CanAddPersonToAnyHouse() const {
  const auto& houses = HousesManager::Instance->Houses;
  return std::any_of(houses.begin(), houses.end(), [](const HouseData& h) { return h.CanAddPerson(); });
}

void PeopleManager::AddPersonToRandomHouse() {
  std::vector<HouseData*> candidates;
  for (HouseData& house : HousesManager::Instance->Houses) {
    if (house.CanAddPerson()) candidates.push_back(&house);
  }
  if (candidates.empty()) {
    PlayDepleted();
    return;
  }
  HouseData& house =
      *candidates[static_cast<size_t>(platform::Random::Range(0, static_cast<int>(candidates.size())))];
  // The person counts as a resident at once, before walking there; HouseData::RemoveWhenReturning
  // takes one back out. The count changes before the events, so listeners read the new total.
  house.AddPerson();
  LifetimePeoplePromotion += 1.0;
  OnPeopleChanged.Raise();
  OnNewPersonInTown.Raise(house.ID);
}

void PeopleManager::NewPersonStartMoving() {
  RunningPeople = Counters::Add(RunningPeople, 1);
  if (SfxManager::Instance) SfxManager::Instance->WorldCrowdSimulation.Play();
}

void PeopleManager::NewPersonStopMoving() {
  // Held at 0, because a negative count would inflate HousesManager::FreePlaces.
  RunningPeople = std::max(0, RunningPeople - 1);
}

void PeopleManager::Start() {
  CurrentPromotion = MaxPromotion();
  StartCoroutine(Refill());
}

platform::Task PeopleManager::Refill() {
  while (true) {
    co_await platform::WaitForSeconds(kRefillInterval);
    // Each attempt to promote restarts this pause, so steady tapping holds the refill off.
    if (platform::Time::time() > lastPromoteTime + kRefillPause) {
      // Scaled by the interval to keep the rate per second the same whatever the tick length. The
      // minimum also brings a stock above the maximum back down to it.
      CurrentPromotion = std::min(MaxPromotion(), CurrentPromotion + RefillPerSec() * kRefillInterval);
      OnPromotionChanged.Raise();
    }
  }
}

}  // namespace brickvale
