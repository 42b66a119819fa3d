#pragma once

#include <cstdint>
#include <vector>

#include "economy/BusinessData.h"
#include "economy/SaveSlot.h"
#include "foundation/BuildingObjectSave.h"
#include "foundation/ISaveable.h"
#include "platform/Component.h"
#include "platform/Event.h"

namespace brickvale {

// The current city's businesses (stores), bought like houses; their capacity is one limit of income.
// Also the business side of the income formula: what a purchase is worth, and the bonus of citizens
// walking into town.
class BusinessesManager : public platform::Component, public ISaveable {
 public:
  static inline BusinessesManager* Instance = nullptr;
  static inline platform::Event<> OnBusinessCapacityWarningON;
  static inline platform::Event<> OnBusinessCapacityWargningOFF;
  static inline platform::Event<> OnBusinessBought;

  static constexpr double kWarningUtilization = 0.8;

  BusinessesManager();

  std::vector<BusinessData> Businesses;  // the current city's businesses, in data order

  // The first min(CurrentCity.Buildings, count) businesses; a new list per call.
  std::vector<BusinessData*> BusinessesAvailableInCurrentCity();
  double BusinessesCapacity() const;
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
  int32_t BusinessesBuilt() const;
  BusinessData* NextBusiness();
  // The first business on that plot, else NextBusiness.
  BusinessData* BusinessByBuildingId(int32_t buildingId);
  bool CanBuildBusiness();
  bool BuildBusiness(int32_t buildingId);
  // Applies a saved list. In a list from before plots (IsOldBuildingList) each business stands on the
  // plot of its own id. An entry whose key names no business of this city is logged and skipped.
  void SetUpBusinesses(const std::vector<BuildingObjectSave>& businessesByBuilt);

  SavedProperties& GetSavedProperties() override { return _saved; }
  void OnSaveLoaded() override;

  bool CapacityWarning() const { return _warning; }

 protected:
  void Awake() override { Instance = this; }
  void Start() override;
  void OnDestroy() override {
    if (Instance == this) Instance = nullptr;
  }

 private:
  platform::Task CapacityCheck();

  bool _warning = false;
  SaveSlot<std::vector<BuildingObjectSave>> _businessesSave;
  SavedProperties _saved;
};

}  // namespace brickvale
