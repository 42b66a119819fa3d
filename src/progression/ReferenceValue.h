#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>

namespace brickvale {

// The 32 economy variables a research can raise; a research record names its target by this code.
enum class ReferenceValue : int32_t {
  C_PurchaseValueIncreased = 0,
  C_PurchaseValueMultiply = 1,
  C_PurchaseInterval = 2,
  C_RefillRateIncreased = 3,
  C_HousesCapacityIncreased = 4,
  C_BusinessesCapacityIncreased = 5,
  C_VehiclesCapacityIncreased = 6,
  C_BirthsPerHouse = 7,
  C_PromotionCapacity = 8,
  C_BonusPerRunningPercent = 9,
  C_BonusPerRunningMax = 10,
  E_HoldPromotionPerSec = 11,
  E_RefillRateIncreased = 12,
  E_BirthRateIncreased = 13,
  E_DoublerTimeIncreased = 14,
  E_HouseCostReduced = 15,
  E_BusinessCostReduced = 16,
  E_VehicleCostReduced = 17,
  E_ResearchCostReduced = 18,
  E_OfflineQualityIncreased = 19,
  E_OfflineTimeIncreased = 20,
  E_PackagesRewardIncreased = 21,
  E_CityValueIncreased = 22,
  E_ParcelsUnlockTimeDecreased = 23,
  E_MultipliersTimeIncreased = 24,
  E_PrestigeBonusIncreased = 25,
  E_BonusPerRunningPercent = 26,
  E_BonusPerRunningMax = 27,
  E_FullHousesBirths = 28,
  E_BirthsWhileAway = 29,
  E_CityValuation = 30,
  E_MorePrestigeWhenPrestige = 31,
};

class ReferenceValues {
 public:
  static constexpr int kCount = 32;

  // The variable's name as written in the design data ("C_PurchaseInterval").
  static std::string_view Name(ReferenceValue value);
  static std::optional<ReferenceValue> FromName(std::string_view name);
  static bool IsDefined(ReferenceValue value) {
    return static_cast<int32_t>(value) >= 0 && static_cast<int32_t>(value) < kCount;
  }
  // The value each variable holds before any research is applied.
  static double Base(ReferenceValue value);
};

}  // namespace brickvale
