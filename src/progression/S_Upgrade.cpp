/*
 * Turns one record of the research data into an S_Upgrade, field by field. Identify comes straight
 * after the ID, so that later failures can name the record. The two enumeration fields arrive as
 * text and are looked up by name, and an unknown name goes to Fail.
 */
#include "progression/S_Upgrade.h"

#include "economy/AssetReader.h"

namespace brickvale {

S_Upgrade S_Upgrade::Read(AssetReader& record) {
  S_Upgrade upgrade;
  upgrade.ID = record.Int("ID");
  record.Identify("ID " + std::to_string(upgrade.ID));
  upgrade.DisplayOrder = record.Int("DisplayOrder");
  upgrade.Name = record.String("Name");
  upgrade.Description = record.String("Description");
  upgrade.IncreaseBy = record.NonNegative("IncreaseBy");
  upgrade.MaxLevel = record.Int("MaxLevel");
  // Zero passes: a research with MaxLevel 0 can never be bought, since its level starts at the
  // maximum.
  if (upgrade.MaxLevel < 0) record.Fail("MaxLevel", "must not be negative");
  upgrade.BaseCost = record.NonNegative("BaseCost");
  upgrade.CostMultiplier = record.NonNegative("CostMultiplier");
  upgrade.Tier = record.Int("Tier");
  upgrade.Icon = record.String("Icon");
  const std::string target = record.String("RefValue");
  auto refValue = ReferenceValues::FromName(target);
  if (!refValue) record.Fail("RefValue", "names no upgrade variable: \"" + target + "\"");
  // The dereference relies on Fail not returning for an unknown name.
  upgrade.RefValue = *refValue;
  const std::string type = record.String("UpgradeType");
  auto upgradeType = UpgradeTypes::FromName(type);
  if (!upgradeType) record.Fail("UpgradeType", "names no upgrade type: \"" + type + "\"");
  upgrade.UpgradeType = *upgradeType;
  upgrade.Suffix = record.String("Suffix");
  return upgrade;
}

}  // namespace brickvale
