#include "economy/HousesManager.h"

#include <algorithm>
#include <cmath>

#include "economy/AssetRegistry.h"
#include "economy/CityManager.h"
#include "economy/GameManager.h"
#include "economy/HousesData.h"
#include "economy/NotificationsManager.h"
#include "economy/PeopleManager.h"
#include "economy/ResearchVariables.h"
#include "platform/Log.h"
#include "platform/TaskWaits.h"
#include "services/audio/SfxManager.h"

namespace brickvale {

HousesManager::HousesManager() : _housesSave([this] { return SavedForm(); }) {
  _saved.Add("HousesSave", "City", _housesSave);
}

std::vector<HouseSave> HousesManager::SavedForm() const {
  std::vector<HouseSave> saved;
  saved.reserve(Houses.size());
  for (const HouseData& house : Houses)
    saved.push_back({house.ID, house.Built, house.PeopleCount, house.BuildingId});
  return saved;
}

double HousesManager::BirthsPerHousePerMinute() const {
  return ResearchVariables::instance->C_BirthsPerHouse.Value *
         ResearchVariables::instance->E_BirthRateIncreased.Value;
}

std::vector<HouseData*> HousesManager::HousesAvailableInCurrentCity() {
  const size_t count =
      std::min(Houses.size(), static_cast<size_t>(CityManager::instance->CurrentCity->Buildings));
  std::vector<HouseData*> available;
  available.reserve(count);
  for (size_t i = 0; i < count; ++i) available.push_back(&Houses[i]);
  return available;
}

double HousesManager::HousesCapacity() const {
  double capacity = 0.0;
  for (const HouseData& house : Houses) {
    if (house.Built) capacity += house.Capacity();
  }
  return capacity;
}

double HousesManager::HousesUtilization() const {
  return PeopleManager::Instance->People() / HousesCapacity();
}

int32_t HousesManager::HousesBuilt() const {
  return static_cast<int32_t>(
      std::count_if(Houses.begin(), Houses.end(), [](const HouseData& h) { return h.Built; }));
}

double HousesManager::FreePlaces() const {
  return HousesCapacity() - PeopleManager::Instance->People() - PeopleManager::Instance->RunningPeople;
}

HouseData* HousesManager::NextHouse() {
  for (HouseData& house : Houses) {
    if (!house.Built) return &house;
  }
  return nullptr;
}

HouseData* HousesManager::HouseByBuildingId(int32_t buildingId) {
  for (HouseData& house : Houses) {
    if (house.BuildingId == buildingId) return &house;
  }
  return NextHouse();
}

bool HousesManager::CanBuildHouse() {
  const HouseData* next = NextHouse();
  return next && GameManager::instance->Money >= next->BuildCostReduced();
}

bool HousesManager::BuildHouse(int32_t buildingId) {
  if (!CanBuildHouse()) {
    if (SfxManager::Instance) SfxManager::Instance->UIResearchUnable.Play();
    return false;
  }
  HouseData& next = *NextHouse();
  GameManager::instance->SubstractMoney(next.BuildCostReduced());
  next.Build(buildingId);
  if (SfxManager::Instance) {
    SfxManager::Instance->UIButtonTouch.Play();
    SfxManager::Instance->WorldBuild.Play();
  }
  OnHouseBought.Raise();
  return true;
}

void HousesManager::AddPeople(double people, double maxPerHouse) {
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
  const double share = std::floor(people / static_cast<double>(withRoom.size()));
  double remaining = people;
  for (HouseData* house : withRoom) {
    if (share <= house->PlacesLeft()) {
      house->AddPeople(share);
      remaining -= share;
    } else {
      remaining -= house->PlacesLeft();
      house->SetPeople(house->Capacity());
    }
  }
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
  const auto onPlotZero = std::count_if(housesByBuilt.begin(), housesByBuilt.end(),
                                        [](const HouseSave& saved) { return saved.BuildingId == 0; });
  const bool old = onPlotZero > 1;
  if (old) platform::Log::Line("Houses old save!");
  for (const HouseSave& saved : housesByBuilt) {
    if (!saved.Built) continue;
    auto house =
        std::find_if(Houses.begin(), Houses.end(), [&](const HouseData& h) { return h.ID == saved.Key; });
    if (house == Houses.end()) {
      platform::Log::Line("[HousesManager] saved house " + std::to_string(saved.Key) + " is no house of " +
                          CityManager::instance->CurrentCity->Name + ": skipped");
      continue;
    }
    house->BuildingId = old ? house->ID : saved.BuildingId;
    house->Built = true;
    house->PeopleCount = std::isfinite(saved.People) && saved.People > 0.0 ? saved.People : 0.0;
  }
}

void HousesManager::OnSaveLoaded() {
  Houses.clear();
  const int32_t city = CityManager::instance->CurrentCityID();
  for (const HouseData& record : AssetRegistry::Load<HousesData>(HousesData::kResourceName).housesData) {
    if (record.CityId != city) continue;
    HouseData house;
    house.CityId = record.CityId;
    house.ID = record.ID;
    house.BuildCost = record.BuildCost;
    house.BaseCapacity = record.BaseCapacity;
    house.BuildingId = record.BuildingId;
    Houses.push_back(house);
  }
  SetUpHouses(_housesSave.pending);
}

void HousesManager::Start() {
  StartCoroutine(Births());
  StartCoroutine(CapacityCheck());
}

platform::Task HousesManager::Births() {
  while (true) {
    co_await platform::WaitForSeconds(1.0);
    std::vector<HouseData*> withRoom;
    for (HouseData& house : Houses) {
      if (house.Built && house.PlacesLeft() >= 1.0) withRoom.push_back(&house);
    }
    const double births = BirthsPerHousePerMinute() / 60.0;
    const double passed = births * ResearchVariables::instance->E_FullHousesBirths();
    for (HouseData& house : Houses) {
      if (!house.Built) continue;
      // A house counts as full once less than one place is left, so it stops just short of its
      // capacity; only bulk additions fill the last fraction.
      if (house.PlacesLeft() >= 1.0) {
        house.AddPeople(births);
      } else {
        for (HouseData* other : withRoom) other->AddPeople(passed / static_cast<double>(withRoom.size()));
      }
    }
    PeopleManager::Instance->FireOnPeopleChanged();
  }
}

platform::Task HousesManager::CapacityCheck() {
  co_await platform::WaitFrames(2);
  while (true) {
    const double utilization = HousesUtilization();
    if (utilization > kWarningUtilization && !_warning) {
      _warning = true;
      std::vector<HouseData*> available = HousesAvailableInCurrentCity();
      const bool canBuildMore =
          std::any_of(available.begin(), available.end(), [](const HouseData* h) { return !h->Built; });
      std::string text =
          canBuildMore
              ? std::string("Houses utlization over 80%. Build new Houses or upgrade houses capacity!")
              : "Houses utlization over 80%. No more space in " + CityManager::instance->CurrentCity->Name +
                    "\n" +
                    "If city value is high enough, you can sell it and start in a bigger and richer one.";
      if (NotificationsManager::Instance) {
        NotificationsManager::Instance->ShowNotification(NotificationType::HouseCapacity, std::move(text),
                                                         true);
      }
      OnHouseCapacityWarningON.Raise();
    } else if (!(utilization > kWarningUtilization) && _warning) {
      _warning = false;
      if (NotificationsManager::Instance)
        NotificationsManager::Instance->CloseNotificationByType(NotificationType::HouseCapacity);
      OnHouseCapacityWargningOFF.Raise();
    }
    co_await platform::WaitForSeconds(1.0);
  }
}

}  // namespace brickvale
