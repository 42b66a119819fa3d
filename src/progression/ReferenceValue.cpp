/*
 * Translates research variable codes to names and starting values, and names back to codes, from a
 * single constant table. A code is used directly as the row index, so the table and the enum must
 * keep the same order. A new variable needs an enum value, a row and a higher kCount; a row left
 * out would still compile and leave an empty name and base 0 at the end.
 */
#include "progression/ReferenceValue.h"

namespace brickvale {
namespace {

// The names view string literals, so the views handed out stay valid for the whole run.
struct Row {
  std::string_view name;
  double base;
};

// In code order: row i describes the variable with code i.
constexpr std::array<Row, ReferenceValues::kCount> kRows{{
    {"C_PurchaseValueIncreased", 1},
    {"C_PurchaseValueMultiply", 1},
    {"C_PurchaseInterval", 1},
    {"C_RefillRateIncreased", 1},
    {"C_HousesCapacityIncreased", 1},
    {"C_BusinessesCapacityIncreased", 1},
    {"C_VehiclesCapacityIncreased", 1},
    {"C_BirthsPerHouse", 0},
    {"C_PromotionCapacity", 0},
    {"C_BonusPerRunningPercent", 0},
    {"C_BonusPerRunningMax", 2},
    {"E_HoldPromotionPerSec", 0},
    {"E_RefillRateIncreased", 1},
    {"E_BirthRateIncreased", 1},
    {"E_DoublerTimeIncreased", 0},
    {"E_HouseCostReduced", 1},
    {"E_BusinessCostReduced", 1},
    {"E_VehicleCostReduced", 1},
    {"E_ResearchCostReduced", 1},
    {"E_OfflineQualityIncreased", 1},
    {"E_OfflineTimeIncreased", 0},
    {"E_PackagesRewardIncreased", 1},
    {"E_CityValueIncreased", 1},
    {"E_ParcelsUnlockTimeDecreased", 1},
    {"E_MultipliersTimeIncreased", 1},
    {"E_PrestigeBonusIncreased", 1},
    {"E_BonusPerRunningPercent", 0},
    {"E_BonusPerRunningMax", 0},
    {"E_FullHousesBirths", 1},
    {"E_BirthsWhileAway", 1},
    {"E_CityValuation", 1},
    {"E_MorePrestigeWhenPrestige", 1},
}};

}  // namespace

std::string_view ReferenceValues::Name(ReferenceValue value) {
  return IsDefined(value) ? kRows[static_cast<size_t>(value)].name : std::string_view("?");
}

std::optional<ReferenceValue> ReferenceValues::FromName(std::string_view name) {
  // Exact, case-sensitive match; the index found is the code, so "C_PurchaseInterval" in row 2
  // gives code 2.
  for (size_t i = 0; i < kRows.size(); ++i) {
    if (kRows[i].name == name) return static_cast<ReferenceValue>(i);
  }
  return std::nullopt;
}

double ReferenceValues::Base(ReferenceValue value) {
  return IsDefined(value) ? kRows[static_cast<size_t>(value)].base : 0.0;
}

}  // namespace brickvale
