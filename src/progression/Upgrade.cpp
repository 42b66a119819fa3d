/*
 * Computes what a research costs and does at its current level, and writes that effect as text.
 * ValuePercent is the shared base: ApplyUpgrade and BenefitString both start from it, except for
 * AddDouble, which uses the uncut product of step and level. Prices grow with the level and are
 * lowered by a variable of UpgradesManager, so that manager must exist before a reduced price is
 * asked for.
 */
#include "progression/Upgrade.h"

#include <charconv>
#include <cmath>
#include <limits>

#include "economy/GameManager.h"
#include "progression/UpgradesManager.h"

namespace brickvale {
namespace {

// Converting a double outside the int32 range is undefined in C++, so the ends are tested before
// the cast. NaN fails both comparisons and therefore needs its own test.
int32_t SaturateToInt32(double value) {
  if (std::isnan(value)) return 0;
  if (value >= static_cast<double>(std::numeric_limits<int32_t>::max()))
    return std::numeric_limits<int32_t>::max();
  if (value <= static_cast<double>(std::numeric_limits<int32_t>::min()))
    return std::numeric_limits<int32_t>::min();
  return static_cast<int32_t>(value);
}

std::string Shortest(double value) {
  char buffer[32];
  auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
  return std::string(buffer, result.ptr);
}

// Fixed notation writes out every digit, so a value such as 1e300 does not fit the buffer;
// to_chars then reports an error and the shortest form is used.
std::string OneDecimal(double value) {
  char buffer[64];
  auto result = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed, 1);
  return result.ec == std::errc() ? std::string(buffer, result.ptr) : Shortest(value);
}

}  // namespace

Upgrade::Upgrade(int32_t id, int32_t displayOrder, std::string name, std::string description,
                 MyDouble& upgradeVariable, brickvale::UpgradeType upgradeType, double increaseBy,
                 int32_t maxLevel, double baseCost, double costMultiplier, int32_t tier, std::string icon,
                 std::string suffix)
    : ID(id),
      DisplayOrder(displayOrder),
      Name(std::move(name)),
      Description(std::move(description)),
      IncreaseBy(increaseBy),
      MaxLevel(maxLevel),
      BaseCost(baseCost),
      CostMultiplier(costMultiplier),
      Tier(tier),
      Icon(std::move(icon)),
      Suffix(std::move(suffix)),
      UpgradeVariable(&upgradeVariable),
      UpgradeType(upgradeType) {}

int32_t Upgrade::ValuePercent() const {
  if (UpgradeType == brickvale::UpgradeType::Multiply) {
    // The power is cut before it is scaled: step 200 at level 3 gives 8, so 800. Level 0 gives 1,
    // so 100, which leaves the variable unchanged.
    return SaturateToInt32(std::trunc(std::pow(IncreaseBy / 100.0, Level)) * 100.0);
  }
  // The step is cut before the multiplication: step 2.5 at level 4 gives 8, not 10.
  return SaturateToInt32(static_cast<double>(Level) * std::trunc(IncreaseBy));
}

double Upgrade::UpgradeCost() const {
  // Base cost 100 and multiplier 1.5 give 100 at level 0 and 225 at level 2.
  return BaseCost * std::pow(CostMultiplier, Level);
}

double Upgrade::UpgradeCostReduced() const {
  return UpgradeCost() * UpgradesManager::instance->E_ResearchCostReduced.Value;
}

bool Upgrade::CanUpgradeReduced() const {
  return GameManager::instance->Money >= UpgradeCostReduced();
}

// Changes the variable in place, so calling it twice without resetting to the base value counts
// the effect twice. Percentage increases from different researches compound: 10% and 20% on 1 give
// 1.32.
void Upgrade::ApplyUpgrade() const {
  double& v = UpgradeVariable->Value;
  const double p = ValuePercent();
  switch (UpgradeType) {
    case brickvale::UpgradeType::IncreasePercent:
      v = v * (1.0 + p / 100.0);
      break;
    case brickvale::UpgradeType::ReducePercent:
      // Reductions subtract points instead of compounding: 20% and 10% take a factor from 1 to
      // 0.7. Nothing here stops it falling below zero; UpgradesManager::ApplyUpgrades sets the
      // floor for its reduced factors.
      v = v - p / 100.0;
      break;
    case brickvale::UpgradeType::AddInt:
      v = v + p;
      break;
    case brickvale::UpgradeType::Multiply:
      // A step below 100 would cut the power to 0 and wipe out the variable; the lower bound of 1
      // leaves it unchanged instead.
      v = v * std::max(p / 100.0, 1.0);
      break;
    case brickvale::UpgradeType::AddDouble:
      // Bypasses ValuePercent to keep fractions: step 0.5 at level 3 adds 1.5, where the cut step
      // would add 0.
      v = v + IncreaseBy * Level;
      break;
  }
}

std::string Upgrade::BenefitString() const {
  const int32_t p = ValuePercent();
  // Built by appending: GCC 12 at -O3 misreads `"+" + std::string` as an overlapping copy.
  std::string text;
  switch (UpgradeType) {
    case brickvale::UpgradeType::IncreasePercent:
      text.append("+").append(std::to_string(p)).append("%");
      break;
    case brickvale::UpgradeType::ReducePercent:
      text.append("-").append(std::to_string(p)).append("%");
      break;
    case brickvale::UpgradeType::AddInt:
      text.append("+").append(std::to_string(p)).append(Suffix);
      break;
    case brickvale::UpgradeType::Multiply:
      text.append("x").append(Shortest(p / 100.0));
      break;
    case brickvale::UpgradeType::AddDouble:
      text.append("+").append(OneDecimal(IncreaseBy * Level)).append(Suffix);
      break;
  }
  return text;
}

}  // namespace brickvale
