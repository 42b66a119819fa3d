/*
 * Each enabling of the button starts one coroutine with two stages: it polls every frame until a
 * first-run city has enough people and a full enough meter, then loops, showing or hiding the
 * hands as the meter fills and empties. Both stages take their data through Read, so a function
 * set in reading replaces the managers for both.
 */
#include "ui/hud/PromoteButtonReminder.h"

#include "economy/CityManager.h"
#include "economy/HousesManager.h"
#include "economy/PeopleManager.h"
#include "economy/ResearchVariables.h"
#include "foundation/PanelState.h"
#include "platform/TaskWaits.h"
#include "progression/PrestidgeManager.h"

namespace brickvale {

std::optional<PromoteButtonReminder::Reading> PromoteButtonReminder::FromCity() {
  const PeopleManager* people = PeopleManager::Instance;
  const CityManager* cities = CityManager::instance;
  const PrestidgeManager* prestige = PrestidgeManager::instance;
  // The citizens are counted in their houses, and the meter's maximum is a research variable.
  if (!people || !HousesManager::Instance || !ResearchVariables::instance || !cities ||
      !cities->CurrentCity || !prestige) {
    return std::nullopt;
  }
  Reading reading;
  reading.people = people->People();
  reading.capacity = people->PromotionCapacity();
  reading.firstRun = cities->CurrentCityID() == 0 && prestige->Prestiges == 0;
  return reading;
}

std::optional<PromoteButtonReminder::Reading> PromoteButtonReminder::Read() const {
  return reading ? reading() : FromCity();
}

void PromoteButtonReminder::OnEnable() {
  _remind = StartCoroutine(Remind());
}

void PromoteButtonReminder::OnDisable() {
  if (_remind) StopCoroutine(_remind);
  _remind = {};
  // Stopping the coroutine midway skips the ShowHands(false) at its end, so hands that are up have
  // to be hidden here.
  ShowHands(false);
}

void PromoteButtonReminder::ShowHands(bool show) {
  _handsShown = show;
  for (const platform::Handle<platform::GameObject>& hand : hands) {
    if (platform::GameObject* object = hand.Get()) object->SetActive(show);
  }
}

platform::Task PromoteButtonReminder::Remind() {
  // Frames without a city tell nothing and are passed over; a later city or a prestige ends it.
  while (true) {
    const std::optional<Reading> now = Read();
    if (now && !now->firstRun) co_return;
    if (now && now->people >= kMinPeople && now->capacity >= kStartCapacity) break;
    co_await platform::NextFrame{};
  }
  while (true) {
    const std::optional<Reading> now = Read();
    if (!now) {
      co_await platform::NextFrame{};
      continue;
    }
    if (!now->firstRun || now->people >= kEnoughPeople) break;
    // Strictly above, while the first stage accepts equality: a meter at exactly 0.99 gets into
    // this loop but takes the else branch and shows no hands.
    if (now->capacity > kStartCapacity) {
      co_await platform::WaitForSeconds(kFullSeconds);
      co_await platform::WaitUntil([] { return !PanelState::SomePanelActive(); });
      // At least five seconds have gone by since the last reading, more if a panel was open, so a
      // meter emptied meanwhile must not bring the hands up.
      const std::optional<Reading> still = Read();
      if (still && still->firstRun && still->capacity > kStartCapacity) ShowHands(true);
      co_await platform::WaitForSeconds(kCheckSeconds);
    } else {
      ShowHands(false);
      co_await platform::WaitForSeconds(kCheckSeconds);
    }
  }
  ShowHands(false);
}

}  // namespace brickvale
