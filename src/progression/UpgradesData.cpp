/*
 * Loads the common researches and the tier minimums, refusing repeated keys. ReadUpgrades handles
 * the research list by itself, so it also serves a file without tiers.
 */
#include "progression/UpgradesData.h"

#include <set>

#include "economy/AssetReader.h"

namespace brickvale {

std::vector<S_Upgrade> UpgradesData::ReadUpgrades(const AssetReader& file) {
  std::vector<S_Upgrade> upgrades;
  std::set<int32_t> ids;
  for (AssetReader& record : file.Records("upgradesData")) {
    S_Upgrade upgrade = S_Upgrade::Read(record);
    // Levels are saved and found by id, so a repeated id would make two researches
    // indistinguishable.
    if (!ids.insert(upgrade.ID).second) record.Fail("ID", "repeats an id used before in upgradesData");
    upgrades.push_back(std::move(upgrade));
  }
  return upgrades;
}

UpgradesData UpgradesData::Read(const AssetReader& file) {
  UpgradesData data;
  data.upgradesData = ReadUpgrades(file);
  std::set<int32_t> tiers;
  for (AssetReader& record : file.Records("minimumResearchesPerTiers")) {
    KeyIntPair tier{record.Int("Key"), record.Int("Value")};
    // The tier is named before the duplicate check so that a failure can point to it.
    record.Identify("tier " + std::to_string(tier.Key));
    if (!tiers.insert(tier.Key).second) record.Fail("Key", "lists a tier that was listed before");
    data.minimumResearchesPerTiers.push_back(tier);
  }
  return data;
}

}  // namespace brickvale
