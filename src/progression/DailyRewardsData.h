#pragma once

#include <string_view>
#include <vector>

#include "progression/DailyReward.h"

namespace brickvale {

class AssetReader;

// The daily gift sequence ("DailyRewardsData"); index 0 is day 1.
struct DailyRewardsData {
  static constexpr std::string_view kResourceName = "DailyRewardsData";

  std::vector<DailyReward> DailyRewards;

  // At least one gift; every Boost key names an entry of the profit-boost catalogue and every
  // CustomEpic key an epic research, so those assets are loaded first.
  static DailyRewardsData Read(const AssetReader& file);
};

}  // namespace brickvale
