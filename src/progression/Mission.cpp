/*
 * Turns one record of the mission data into a checked Mission. Read looks names up in two tables
 * whose positions are the enum codes, checks the numbers against the kind found, and reports a bad
 * field through the record's Fail; TypeName goes the other way, from code to name. The code after
 * a failed check relies on Fail not returning.
 */
#include "progression/Mission.h"

#include <array>
#include <cmath>
#include <limits>
#include <string>
#include <string_view>

#include "economy/AssetReader.h"

namespace brickvale {
namespace {

// The names the data file uses, indexed by code.
constexpr std::array<std::string_view, 20> kMissionTypes{
    "CityEarnings",    "MoneyInBank",  "Research",         "PurchasesPerSec",  "PackagesCaught",
    "EarningsPerSec",  "People",       "GrowCity",         "StartNewCity",     "UseBoost",
    "TransportPerSec", "CompleteTier", "ResearchMoreEpic", "LifetimeEarnings", "CarTap",
    "PeopleTap",       "OpenParcels",  "WatchTVAds",       "UseMultipliers",   "Prestige"};
// The order must match ICRewardType, because Read casts the position found here straight to that
// enum: Gold at position 1 becomes code 1.
constexpr std::array<std::string_view, 6> kRewardTypes{"Money", "Gold",           "SpecialDelivery",
                                                       "Boost", "PrestigePoints", "People"};

template <size_t N>
std::string Choices(const std::array<std::string_view, N>& names) {
  std::string text;
  // The separator is left out while the text is still empty, so the list has no leading comma.
  for (std::string_view name : names) text.append(text.empty() ? "" : ", ").append(name);
  return text;
}

// The comparison is exact, letter case included; -1 stands for an unknown name.
template <size_t N>
int IndexOf(const std::array<std::string_view, N>& names, const std::string& name) {
  for (size_t i = 0; i < N; ++i) {
    if (names[i] == name) return static_cast<int>(i);
  }
  return -1;
}

}  // namespace

std::string_view Mission::TypeName(brickvale::MissionType type) {
  // A negative code becomes a huge unsigned number here, so one bounds check covers both ends.
  const auto code = static_cast<size_t>(type);
  return code < kMissionTypes.size() ? kMissionTypes[code] : std::string_view("?");
}

Mission Mission::Read(AssetReader& record) {
  const int32_t id = record.Int("ID");
  record.Identify("ID " + std::to_string(id));

  const std::string typeName = record.String("MissionType");
  const int type = IndexOf(kMissionTypes, typeName);
  if (type < 0)
    record.Fail("MissionType", "must be one of " + Choices(kMissionTypes) + ", not \"" + typeName + "\"");
  const auto missionType = static_cast<brickvale::MissionType>(type);

  // A goal of nothing would be met before it is shown, and the fraction would divide by zero.
  const double target = record.Number("Target");
  if (target <= 0.0) record.Fail("Target", "must be more than 0");
  // MissionsData casts this target to int32_t to look up the tier: 3 passes, while 2.5 would be
  // cut to 2 and is refused.
  if (missionType == MissionType::CompleteTier &&
      (target != std::floor(target) || target > std::numeric_limits<int32_t>::max())) {
    record.Fail("Target", "must be a whole tier number for CompleteTier");
  }

  const std::string rewardName = record.String("RewardType");
  const int reward = IndexOf(kRewardTypes, rewardName);
  if (reward < 0)
    record.Fail("RewardType", "must be one of " + Choices(kRewardTypes) + ", not \"" + rewardName + "\"");
  const auto rewardType = static_cast<ICRewardType>(reward);
  const double value = record.NonNegative("RewardValue");
  // The other kinds may carry fractions: 2.5 passes for Money and fails for Gold.
  const bool whole = rewardType == ICRewardType::Gold || rewardType == ICRewardType::Boost ||
                     rewardType == ICRewardType::SpecialDelivery;
  if (whole && (value != std::floor(value) || value > std::numeric_limits<int32_t>::max())) {
    record.Fail("RewardValue", "must be a whole number for a " + rewardName + " reward");
  }
  return Mission(id, missionType, target, ICReward(rewardType, value));
}

}  // namespace brickvale
