#include "economy/BusinessesManager.h"

#include <algorithm>

#include "economy/AssetRegistry.h"
#include "economy/BusinessesData.h"
#include "economy/CityManager.h"
#include "economy/GameManager.h"
#include "economy/NotificationsManager.h"
#include "economy/OldBuildingList.h"
#include "economy/PeopleManager.h"
#include "economy/PrestigeBonus.h"
#include "economy/ResearchVariables.h"
#include "platform/Log.h"
#include "platform/TaskWaits.h"
#include "services/audio/SfxManager.h"

namespace brickvale {

BusinessesManager::BusinessesManager()
    : _businessesSave([this] {
        std::vector<BuildingObjectSave> saved;
        saved.reserve(Businesses.size());
        for (const BusinessData& business : Businesses)
          saved.push_back({business.ID, business.Built, business.BuildingId});
        return saved;
      }) {
  _saved.Add("BusinessesSave", "City", _businessesSave);
}

std::vector<BusinessData*> BusinessesManager::BusinessesAvailableInCurrentCity() {
  const size_t count =
      std::min(Businesses.size(), static_cast<size_t>(CityManager::instance->CurrentCity->Buildings));
  std::vector<BusinessData*> available;
  available.reserve(count);
  for (size_t i = 0; i < count; ++i) available.push_back(&Businesses[i]);
  return available;
}

double BusinessesManager::BusinessesCapacity() const {
  double capacity = 0.0;
  for (const BusinessData& business : Businesses) {
    if (business.Built) capacity += business.Capacity();
  }
  return capacity;
}

double BusinessesManager::BusinessesUtilization() const {
  return PeopleManager::Instance->TotalPurchasesPerSec() / BusinessesCapacity();
}

double BusinessesManager::BasePurchaseValue() const {
  return CityManager::instance->CurrentCity->PurchaseValue;
}

double BusinessesManager::PurchaseValue() const {
  const ResearchVariables& research = *ResearchVariables::instance;
  return BasePurchaseValue() * research.C_PurchaseValueIncreased.Value *
         research.C_PurchaseValueMultiply.Value * PrestigeBonus::instance->TotalPrestigeMultiplier();
}

double BusinessesManager::CalculateBonusPerRunning() const {
  const ResearchVariables& research = *ResearchVariables::instance;
  const double percent = research.C_BonusPerRunningPercent.Value + research.E_BonusPerRunningPercent.Value;
  const double cap = research.C_BonusPerRunningMax.Value + research.E_BonusPerRunningMax.Value;
  return std::min(1.0 + percent / 100.0 * PeopleManager::Instance->RunningPeople, cap);
}

bool BusinessesManager::IsMaxBonusPerRunning() const {
  const ResearchVariables& research = *ResearchVariables::instance;
  return CalculateBonusPerRunning() >=
         research.C_BonusPerRunningMax.Value + research.E_BonusPerRunningMax.Value;
}

int32_t BusinessesManager::BusinessesBuilt() const {
  return static_cast<int32_t>(
      std::count_if(Businesses.begin(), Businesses.end(), [](const BusinessData& b) { return b.Built; }));
}

BusinessData* BusinessesManager::NextBusiness() {
  for (BusinessData& business : Businesses) {
    if (!business.Built) return &business;
  }
  return nullptr;
}

BusinessData* BusinessesManager::BusinessByBuildingId(int32_t buildingId) {
  for (BusinessData& business : Businesses) {
    if (business.BuildingId == buildingId) return &business;
  }
  return NextBusiness();
}

bool BusinessesManager::CanBuildBusiness() {
  const BusinessData* next = NextBusiness();
  return next && GameManager::instance->Money >= next->BuildCostReduced();
}

bool BusinessesManager::BuildBusiness(int32_t buildingId) {
  if (!CanBuildBusiness()) {
    if (SfxManager::Instance) SfxManager::Instance->UIResearchUnable.Play();
    return false;
  }
  BusinessData& next = *NextBusiness();
  GameManager::instance->SubstractMoney(next.BuildCostReduced());
  next.Build(buildingId);
  if (SfxManager::Instance) SfxManager::Instance->WorldBuild.Play();
  OnBusinessBought.Raise();
  return true;
}

void BusinessesManager::SetUpBusinesses(const std::vector<BuildingObjectSave>& businessesByBuilt) {
  const bool old = IsOldBuildingList(businessesByBuilt);
  if (old) platform::Log::Line("Stores old save!");
  for (const BuildingObjectSave& saved : businessesByBuilt) {
    if (!saved.Value) continue;
    auto business = std::find_if(Businesses.begin(), Businesses.end(),
                                 [&](const BusinessData& b) { return b.ID == saved.Key; });
    if (business == Businesses.end()) {
      platform::Log::Line("[BusinessesManager] saved business " + std::to_string(saved.Key) +
                          " is no business of " + CityManager::instance->CurrentCity->Name + ": skipped");
      continue;
    }
    business->BuildingId = old ? business->ID : saved.BuildingId;
    business->Built = true;
  }
}

void BusinessesManager::OnSaveLoaded() {
  Businesses.clear();
  const int32_t city = CityManager::instance->CurrentCityID();
  for (const BusinessData& record :
       AssetRegistry::Load<BusinessesData>(BusinessesData::kResourceName).businessesData) {
    if (record.CityId != city) continue;
    BusinessData business;
    business.CityId = record.CityId;
    business.ID = record.ID;
    business.BuildCost = record.BuildCost;
    business.BaseCapacity = record.BaseCapacity;
    business.BuildingId = record.BuildingId;
    Businesses.push_back(business);
  }
  SetUpBusinesses(_businessesSave.pending);
}

void BusinessesManager::Start() {
  StartCoroutine(CapacityCheck());
}

platform::Task BusinessesManager::CapacityCheck() {
  co_await platform::WaitFrames(2);
  while (true) {
    const double utilization = BusinessesUtilization();
    if (utilization > kWarningUtilization && !_warning) {
      _warning = true;
      if (NotificationsManager::Instance) {
        NotificationsManager::Instance->ShowNotification(
            NotificationType::BusinessCapacity,
            "Stores utilization over 80%. Build new stores or upgrade capacity!", true);
      }
      OnBusinessCapacityWarningON.Raise();
    } else if (!(utilization > kWarningUtilization) && _warning) {
      _warning = false;
      if (NotificationsManager::Instance) {
        NotificationsManager::Instance->CloseNotificationByType(NotificationType::BusinessCapacity);
      }
      OnBusinessCapacityWargningOFF.Raise();
    }
    co_await platform::WaitForSeconds(1.0);
  }
}

}  // namespace brickvale
