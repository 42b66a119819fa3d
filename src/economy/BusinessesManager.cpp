/*
 * Supplies the business side of the shared building manager and the income figures built on it.
 * OnSaveLoaded rebuilds the city's list from the design asset and then applies the saved
 * purchases. The income methods compute afresh from research, prestige, the current city and the
 * citizens, so those managers must exist before they are called.
 */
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

// The base class is built before Businesses, so it may only bind the reference here and not read
// the list.
BusinessesManager::BusinessesManager()
    : BuildingKindManager(Businesses, {"BusinessesManager", "business", "Stores old save!", OnBusinessBought,
                                       OnBusinessCapacityWarningON, OnBusinessCapacityWargningOFF}) {
  _saved.Add("BusinessesSave", "City", _savedList);
}

// With nothing built the capacity is 0: some demand gives infinity, which counts as crowded, and
// no demand gives NaN, which does not.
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

// With percents adding up to 2, 30 people running and a cap of 1.5, the sum 1 + 0.02 × 30 = 1.6 is
// cut to 1.5. The cap limits the whole multiplier, including the 1.
double BusinessesManager::CalculateBonusPerRunning() const {
  const ResearchVariables& research = *ResearchVariables::instance;
  const double percent = research.C_BonusPerRunningPercent.Value + research.E_BonusPerRunningPercent.Value;
  const double cap = research.C_BonusPerRunningMax.Value + research.E_BonusPerRunningMax.Value;
  return std::min(1.0 + percent / 100.0 * PeopleManager::Instance->RunningPeople, cap);
}

// At the limit std::min returns the cap itself, computed from the same sum, so the comparison
// needs no tolerance.
bool BusinessesManager::IsMaxBonusPerRunning() const {
  const ResearchVariables& research = *ResearchVariables::instance;
  return CalculateBonusPerRunning() >=
         research.C_BonusPerRunningMax.Value + research.E_BonusPerRunningMax.Value;
}

void BusinessesManager::PlayBoughtSounds() {
  // Unlike a house or a car, a store plays no button sound.
  if (SfxManager::Instance) SfxManager::Instance->WorldBuild.Play();
}

void BusinessesManager::SetUpBusinesses(const std::vector<BuildingObjectSave>& businessesByBuilt) {
  ApplySaved(businessesByBuilt, IsOldBuildingList(businessesByBuilt));
}

// The design records have to be in place first, since saved entries are matched to them by ID.
void BusinessesManager::OnSaveLoaded() {
  LoadCurrentCity(AssetRegistry::Load<BusinessesData>(BusinessesData::kResourceName).businessesData);
  SetUpBusinesses(_savedList.pending);
}

void BusinessesManager::ShowCapacityWarning() {
  if (NotificationsManager::Instance) {
    NotificationsManager::Instance->ShowNotification(
        NotificationType::BusinessCapacity,
        "Stores utilization over 80%. Build new stores or upgrade capacity!", true);
  }
}

void BusinessesManager::CloseCapacityWarning() {
  if (NotificationsManager::Instance) {
    NotificationsManager::Instance->CloseNotificationByType(NotificationType::BusinessCapacity);
  }
}

}  // namespace brickvale
