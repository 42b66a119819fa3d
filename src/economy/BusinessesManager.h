#pragma once

#include <cstdint>
#include <vector>

#include "economy/BuildingKindManager.h"
#include "economy/BusinessData.h"
#include "foundation/BuildingObjectSave.h"
#include "platform/Event.h"

namespace brickvale {

// The current city's businesses (stores), bought like houses; their capacity is one limit of income.
// Also the business side of the income formula: what a purchase is worth, and the bonus of citizens
// walking into town.
class BusinessesManager : public BuildingKindManager<BusinessData, BuildingObjectSave> {
 public:
  static inline BusinessesManager* Instance = nullptr;
  static inline platform::Event<> OnBusinessCapacityWarningON;
  static inline platform::Event<> OnBusinessCapacityWargningOFF;
  static inline platform::Event<> OnBusinessBought;

  BusinessesManager();

  std::vector<BusinessData> Businesses;  // the current city's businesses, in data order

  std::vector<BusinessData*> BusinessesAvailableInCurrentCity() { return AvailableInCurrentCity(); }
  double BusinessesCapacity() const { return BuiltCapacity(); }
  // TotalPurchasesPerSec ÷ BusinessesCapacity.
  double BusinessesUtilization() const;
  double BasePurchaseValue() const;
  // BasePurchaseValue × C_PurchaseValueIncreased × C_PurchaseValueMultiply × TotalPrestigeMultiplier.
  double PurchaseValue() const;
  double CurrentBonusPerRunning() const { return CalculateBonusPerRunning(); }
  bool IsMaxBonusPerRunning() const;
  // min(1 + (C_ + E_BonusPerRunningPercent) ÷ 100 × RunningPeople, C_ + E_BonusPerRunningMax).
  double CalculateBonusPerRunning() const;
  int32_t BusinessesCount() const { return static_cast<int32_t>(Businesses.size()); }
  int32_t BusinessesBuilt() const { return BuiltCount(); }
  BusinessData* NextBusiness() { return Next(); }
  BusinessData* BusinessByBuildingId(int32_t buildingId) { return ByBuildingId(buildingId); }
  bool CanBuildBusiness() { return CanBuild(); }
  bool BuildBusiness(int32_t buildingId) { return Build(buildingId); }
  // Applies a saved list. In a list from before plots (IsOldBuildingList) each business stands on the
  // plot of its own id. An entry whose key names no business of this city is logged and skipped.
  void SetUpBusinesses(const std::vector<BuildingObjectSave>& businessesByBuilt);

  void OnSaveLoaded() override;

 protected:
  void Awake() override { Instance = this; }
  void OnDestroy() override {
    if (Instance == this) Instance = nullptr;
  }

  double Utilization() const override { return BusinessesUtilization(); }
  void PlayBoughtSounds() override;
  void ShowCapacityWarning() override;
  void CloseCapacityWarning() override;
  BuildingObjectSave SavedEntry(const BusinessData& business) const override {
    return {business.ID, business.Built, business.BuildingId};
  }
};

}  // namespace brickvale
