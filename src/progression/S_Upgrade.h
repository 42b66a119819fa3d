#pragma once

#include <cstdint>
#include <string>

#include "progression/ReferenceValue.h"
#include "progression/UpgradeType.h"

namespace brickvale {

class AssetReader;

// One research as the design data describes it.
struct S_Upgrade {
  int32_t ID = 0;
  int32_t DisplayOrder = 0;
  std::string Name;
  std::string Description;
  double IncreaseBy = 0.0;  // the step per level
  int32_t MaxLevel = 0;
  double BaseCost = 0.0;
  double CostMultiplier = 1.0;
  int32_t Tier = 0;
  std::string Icon;  // sprite name
  ReferenceValue RefValue = ReferenceValue::C_PurchaseValueIncreased;
  brickvale::UpgradeType UpgradeType = brickvale::UpgradeType::IncreasePercent;
  std::string Suffix;

  // Reads and checks one record: numbers finite and not negative, RefValue and UpgradeType by name
  // and inside their enumerations.
  static S_Upgrade Read(AssetReader& record);
};

}  // namespace brickvale
