/*
 * Fills the current city's houses with citizens: births trickle in from a coroutine, bulk
 * additions are spread over the houses, and saved counts are restored on load. OnSaveLoaded puts
 * the city's records in place first and then applies the saved list to them. The people total is
 * not kept here: PeopleManager sums it from Houses, and this class reads it back for utilization
 * and free places. Both managers and ResearchVariables must therefore exist before those figures
 * or the births are computed.
 */
#include "economy/HousesManager.h"

#include <algorithm>
#include <cmath>

#include "economy/AssetRegistry.h"
#include "economy/CityManager.h"
#include "economy/HousesData.h"
#include "economy/NotificationsManager.h"
#include "economy/OldBuildingList.h"
#include "economy/PeopleManager.h"
#include "economy/ResearchVariables.h"
#include "foundation/BotPresence.h"
#include "platform/Log.h"
#include "platform/TaskWaits.h"
#include "services/audio/SfxManager.h"

namespace brickvale {

HousesManager::HousesManager()
    : BuildingKindManager(Houses, {"HousesManager", "house", "Houses old save!", OnHouseBought,
                                   OnHouseCapacityWarningON, OnHouseCapacityWargningOFF}) {
  _saved.Add("HousesSave", "City", _savedList);
}

HouseSave HousesManager::SavedEntry(const HouseData& house) const {
  return {house.ID, house.Built, house.PeopleCount, house.BuildingId};
}

void HousesManager::RestoreEntry(HouseData& house, const HouseSave& saved) {
  // NaN, infinite and negative counts become 0. A count above the capacity is kept as saved, and
  // the next HouseData::AddPeople clamps it.
  house.PeopleCount = std::isfinite(saved.People) && saved.People > 0.0 ? saved.People : 0.0;
}

double HousesManager::BirthsPerHousePerMinute() const {
  return ResearchVariables::instance->C_BirthsPerHouse.Value *
         ResearchVariables::instance->E_BirthRateIncreased.Value;
}

double HousesManager::HousesUtilization() const {
  return PeopleManager::Instance->People() / HousesCapacity();
}

double HousesManager::FreePlaces() const {
  // People still walking are taken off as well, so their places are not offered twice.
  return HousesCapacity() - PeopleManager::Instance->People() - PeopleManager::Instance->RunningPeople;
}

void HousesManager::PlayBoughtSounds() {
  if (SfxManager::Instance) {
    SfxManager::Instance->UIButtonTouch.Play();
    SfxManager::Instance->WorldBuild.Play();
  }
}

void HousesManager::AddPeople(double people, double maxPerHouse) {
  // Written as a negation so that NaN is turned away too. It also guards the maxPerHouse branch,
  // which needs a positive people count although it does not use the amount.
  if (!(people > 0.0)) return;
  std::vector<HouseData*> available = HousesAvailableInCurrentCity();
  if (maxPerHouse > 0.0) {
    for (HouseData* house : available) {
      if (house->Built) house->AddPeople(maxPerHouse);
    }
    return;
  }
  std::vector<HouseData*> withRoom;
  for (HouseData* house : available) {
    if (house->CanAddPerson()) withRoom.push_back(house);
  }
  // With no room anywhere there is nobody to share with: the share is never computed.
  if (withRoom.empty()) return;
  // Rounded down to whole citizens, with the rest left for the second pass. With 10 people and
  // houses having 2, 5 and 9 places, the share is 3: the first house takes 2, the others 3 each,
  // and 2 remain. With fewer people than houses the share is 0 and the second pass places
  // everyone.
  const double share = std::floor(people / static_cast<double>(withRoom.size()));
  double remaining = people;
  for (HouseData* house : withRoom) {
    if (share <= house->PlacesLeft()) {
      house->AddPeople(share);
      remaining -= share;
    } else {
      // Must come before SetPeople, which brings PlacesLeft down to 0.
      remaining -= house->PlacesLeft();
      house->SetPeople(house->Capacity());
    }
  }
  // Hands out the remainder in data order, filling each house before going on to the next. In the
  // example above the first house is full, so the second takes the last 2.
  for (HouseData* house : available) {
    if (!house->CanAddPerson()) continue;
    if (remaining > house->PlacesLeft()) {
      remaining -= house->PlacesLeft();
      house->SetPeople(house->Capacity());
    } else {
      house->AddPeople(remaining);
      break;
    }
  }
}

void HousesManager::SetUpHouses(const std::vector<HouseSave>& housesByBuilt) {
  // House lists were never stored in the key-and-flag form, so one built house on plot 0 is no sign.
  ApplySaved(housesByBuilt, HasSeveralOnPlotZero(housesByBuilt));
}

void HousesManager::OnSaveLoaded() {
  // The records must be loaded before SetUpHouses, which writes the saved state into them.
  LoadCurrentCity(AssetRegistry::Load<HousesData>(HousesData::kResourceName).housesData);
  SetUpHouses(_savedList.pending);
}

void HousesManager::Start() {
  // The balancing bot adds the citizens itself, in simulated minutes.
  if (BotPresence::Present()) return;
  StartCoroutine(Births());
  BuildingKindManager::Start();
}

platform::Task HousesManager::Births() {
  while (true) {
    co_await platform::WaitForSeconds(1.0);
    // Collected anew each second, because houses may be bought, filled or emptied between ticks.
    // The pointers are used only until the next wait.
    std::vector<HouseData*> withRoom;
    for (HouseData& house : Houses) {
      if (house.Built && house.PlacesLeft() >= 1.0) withRoom.push_back(&house);
    }
    const double births = BirthsPerHousePerMinute() / 60.0;
    // What one full house passes on in a second, shared equally by the houses with room. At 6
    // births a minute and a factor of 0.5, births is 0.1 and passed is 0.05, so two houses with
    // room get 0.025 each.
    const double passed = births * ResearchVariables::instance->E_FullHousesBirths();
    for (HouseData& house : Houses) {
      if (!house.Built) continue;
      // A house counts as full once less than one place is left, so it stops just short of its
      // capacity; only bulk additions fill the last fraction.
      if (house.PlacesLeft() >= 1.0) {
        house.AddPeople(births);
      } else {
        // With no room anywhere the loop body never runs, so nothing is divided by zero. The list
        // is fixed before the pass: a house that fills up meanwhile still receives shares, and the
        // clamp in AddPeople holds it at capacity.
        for (HouseData* other : withRoom) other->AddPeople(passed / static_cast<double>(withRoom.size()));
      }
    }
    // Raised once after the whole pass, since adding people to a house raises no event itself.
    PeopleManager::Instance->FireOnPeopleChanged();
  }
}

void HousesManager::ShowCapacityWarning() {
  std::vector<HouseData*> available = HousesAvailableInCurrentCity();
  const bool canBuildMore =
      std::any_of(available.begin(), available.end(), [](const HouseData* h) { return !h->Built; });
  std::string text =
      canBuildMore
          ? std::string("Houses utlization over 80%. Build new Houses or upgrade houses capacity!")
          : "Houses utlization over 80%. No more space in " + CityManager::instance->CurrentCity->Name +
                "\n" + "If city value is high enough, you can sell it and start in a bigger and richer one.";
  if (NotificationsManager::Instance) {
    // NotificationsManager adds no notice of this kind to its list, so the text goes no further
    // than its log.
    NotificationsManager::Instance->ShowNotification(NotificationType::HouseCapacity, std::move(text), true);
  }
}

void HousesManager::CloseCapacityWarning() {
  if (NotificationsManager::Instance)
    NotificationsManager::Instance->CloseNotificationByType(NotificationType::HouseCapacity);
}

}  // namespace brickvale
