#include "progression/MissionsData.h"

#include <algorithm>
#include <string>

#include "economy/AssetReader.h"
#include "economy/AssetRegistry.h"
#include "progression/MultipliersData.h"
#include "progression/UpgradesData.h"

namespace brickvale {

MissionsData MissionsData::Read(const AssetReader& file) {
  MissionsData data;
  for (AssetReader& record : file.Records("missionsData")) {
    Mission mission = Mission::Read(record);
    // The list is played in ID order: a list in another order would show the panel one mission
    // while the manager counts another.
    if (!data.missionsData.empty() && mission.ID <= data.missionsData.back().ID) {
      record.Fail("ID", "must be greater than the ID before it (" +
                            std::to_string(data.missionsData.back().ID) + ")");
    }
    // Missions are claimed one after another, so a goal that can never be met blocks every later one.
    if (mission.MissionType == MissionType::CompleteTier) {
      const auto& researches = AssetRegistry::Load<UpgradesData>(UpgradesData::kResourceName).upgradesData;
      const auto tier = static_cast<int32_t>(mission.Target);
      if (std::none_of(researches.begin(), researches.end(),
                       [tier](const S_Upgrade& su) { return su.Tier == tier; })) {
        record.Fail("Target", "names tier " + std::to_string(tier) + ", which holds no research of " +
                                  std::string(UpgradesData::kResourceName));
      }
    }
    if (mission.Reward.RewardType == ICRewardType::Boost) {
      const auto& boosts =
          AssetRegistry::Load<MultipliersData>(MultipliersData::kResourceName).MultiplierBoosts;
      const auto id = static_cast<int32_t>(mission.Reward.Value);
      if (std::none_of(boosts.begin(), boosts.end(),
                       [id](const MultiplierBoost& boost) { return boost.ID == id; })) {
        record.Fail("RewardValue", "names boost " + std::to_string(id) + ", which " +
                                       std::string(MultipliersData::kResourceName) + " does not hold");
      }
    }
    data.missionsData.push_back(std::move(mission));
  }
  return data;
}

}  // namespace brickvale
