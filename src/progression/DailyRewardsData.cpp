/*
 * Reads the daily sequence and checks each gift's Key against the catalogue its type refers to.
 * Records keep their order in the asset, which is the order of the days.
 */
#include "progression/DailyRewardsData.h"

#include <algorithm>
#include <string>

#include "economy/AssetReader.h"
#include "economy/AssetRegistry.h"
#include "progression/EpicUpgradesData.h"
#include "progression/MultipliersData.h"

namespace brickvale {

DailyRewardsData DailyRewardsData::Read(const AssetReader& file) {
  // Both catalogues are loaded before the first record, since any record may refer to either.
  const auto& boosts = AssetRegistry::Load<MultipliersData>(MultipliersData::kResourceName).MultiplierBoosts;
  const auto& epics = AssetRegistry::Load<EpicUpgradesData>(EpicUpgradesData::kResourceName).upgradesData;
  DailyRewardsData data;
  for (AssetReader& record : file.Records("DailyRewards")) {
    const DailyReward reward = DailyReward::Read(record);
    // Only Boost and CustomEpic keys are checked; the other two types pass with any Key.
    if (reward.Type == GiftType::Boost &&
        std::none_of(boosts.begin(), boosts.end(),
                     [&](const MultiplierBoost& boost) { return boost.ID == reward.Key; })) {
      record.Fail("Key", "must name a profit boost of " + std::string(MultipliersData::kResourceName) +
                             ", not " + std::to_string(reward.Key));
    }
    if (reward.Type == GiftType::CustomEpic &&
        std::none_of(epics.begin(), epics.end(),
                     [&](const S_Upgrade& epic) { return epic.ID == reward.Key; })) {
      record.Fail("Key", "must name an epic research of " + std::string(EpicUpgradesData::kResourceName) +
                             ", not " + std::to_string(reward.Key));
    }
    data.DailyRewards.push_back(reward);
  }
  // With an empty sequence IsRewardReady could never become true.
  if (data.DailyRewards.empty())
    AssetReader::FailFile(file.file(), "DailyRewards must hold at least one gift");
  return data;
}

}  // namespace brickvale
