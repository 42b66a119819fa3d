#pragma once

#include <cstdint>
#include <string>

#include "foundation/MyDouble.h"
#include "progression/UpgradeType.h"

namespace brickvale {

// A research at run time: its data, its level, and the variable it raises.
class Upgrade {
 public:
  Upgrade(int32_t id, int32_t displayOrder, std::string name, std::string description,
          MyDouble& upgradeVariable, brickvale::UpgradeType upgradeType, double increaseBy, int32_t maxLevel,
          double baseCost, double costMultiplier, int32_t tier, std::string icon, std::string suffix);

  // The effect of all levels as a whole percentage. Multiply: the power (step ÷ 100)^Level cut to a
  // whole number, × 100 (a step of 150 gives 100 at level 1 and 200 at level 2); every other type:
  // Level × the step cut to a whole number. Saturates at the int32 range instead of overflowing.
  int32_t ValuePercent() const;
  double Value() const { return ValuePercent() / 100.0; }
  double ValuePercentDouble() const { return IncreaseBy * Level; }
  // The price of the next level: BaseCost × CostMultiplier^Level.
  double UpgradeCost() const;
  // The price actually paid for a common level: UpgradeCost × E_ResearchCostReduced.
  double UpgradeCostReduced() const;
  // The city's money covers UpgradeCostReduced.
  bool CanUpgradeReduced() const;
  std::string Benefit() const { return BenefitString(); }

  void LevelUp() { ++Level; }
  void SetLevel(int32_t level) { Level = level; }
  // Applies all levels to the variable's current value (see UpgradesManager for the order).
  void ApplyUpgrade() const;
  // The current total effect: "+30%", "-20%", "+6s", "x8", "+1.5s".
  std::string BenefitString() const;

  int32_t ID;
  int32_t DisplayOrder;
  std::string Name;
  std::string Description;
  double IncreaseBy;
  int32_t Level = 0;
  int32_t MaxLevel;
  double BaseCost;
  double CostMultiplier;
  int32_t Tier;
  // Always empty: the picture is looked up with UpgradesManager::IconByUpgrade.
  std::string Icon;
  std::string Suffix;
  MyDouble* UpgradeVariable;  // owned by UpgradesManager, which outlives its researches
  brickvale::UpgradeType UpgradeType;
};

}  // namespace brickvale
