#pragma once

#include "foundation/MyDouble.h"

namespace brickvale {

// The economy variables research raises, each at its base value until a research applies. The
// research manager owns and writes them and publishes itself here while it lives; the economy reads
// them at the moment of use, so a level bought takes effect on the next purchase or tick.
class ResearchVariables {
 public:
  static inline const ResearchVariables* instance = nullptr;

  MyDouble C_PurchaseValueIncreased{1};
  MyDouble C_PurchaseValueMultiply{1};
  MyDouble C_PurchaseInterval{1};
  MyDouble C_RefillRateIncreased{1};
  MyDouble C_HousesCapacityIncreased{1};
  MyDouble C_BusinessesCapacityIncreased{1};
  MyDouble C_VehiclesCapacityIncreased{1};
  MyDouble C_BirthsPerHouse{0};
  MyDouble C_PromotionCapacity{0};
  MyDouble C_BonusPerRunningPercent{0};
  MyDouble C_BonusPerRunningMax{2};
  MyDouble E_HoldPromotionPerSec{0};
  MyDouble E_RefillRateIncreased{1};
  MyDouble E_BirthRateIncreased{1};
  MyDouble E_DoublerTimeIncreased{0};
  MyDouble E_HouseCostReduced{1};
  MyDouble E_BusinessCostReduced{1};
  MyDouble E_VehicleCostReduced{1};
  MyDouble E_ResearchCostReduced{1};
  MyDouble E_OfflineTimeIncreased{0};
  MyDouble E_PackagesRewardIncreased{1};
  MyDouble E_CityValueIncreased{1};
  MyDouble E_ParcelsUnlockTimeDecreased{1};
  MyDouble E_MultipliersTimeIncreased{1};
  MyDouble E_PrestigeBonusIncreased{1};
  MyDouble E_BonusPerRunningPercent{0};
  MyDouble E_BonusPerRunningMax{0};
  MyDouble E_CityValuation{1};
  MyDouble E_MorePrestigeWhenPrestige{1};
  // Three variables are read as their increase over the base, the variable minus 1.
  double E_OfflineQualityIncrease() const { return _e_OfflineQualityIncreased.Value - 1.0; }
  double E_FullHousesBirths() const { return _e_FullHousesBirths.Value - 1.0; }
  double E_BirthsWhileAway() const { return _e_BirthsWhileAway.Value - 1.0; }

 protected:
  ResearchVariables() = default;
  ~ResearchVariables() = default;

  MyDouble _e_OfflineQualityIncreased{1};
  MyDouble _e_FullHousesBirths{1};
  MyDouble _e_BirthsWhileAway{1};
};

}  // namespace brickvale
