/*
 * Runs the daily sequence on two saved values: the number of gifts taken, which doubles as the
 * index of the next one, and the time of the last collection. The list stays empty until
 * OnSaveLoaded, so no gift is ready before then. GiveReward moves both values on before it raises
 * the event, so listeners already see the next day's state.
 */
#include "progression/DailyRewardManager.h"

#include <algorithm>
#include <functional>
#include <string>

#include "economy/AssetRegistry.h"
#include "foundation/Data.h"
#include "foundation/ZorvTime.h"
#include "platform/Log.h"
#include "progression/DailyRewardsData.h"

namespace brickvale {

DailyRewardManager::DailyRewardManager() {
  // Both are brought within bounds once the sequence is known (OnSaveLoaded), not refused here.
  _saved.Add("RewardsCollected", "Permanent", RewardsCollected);
  _saved.Add("LastRewardCollectedTime", "Permanent", LastRewardCollectedTime);
}

const DailyReward* DailyRewardManager::RewardByDay(int32_t day) const {
  if (day < 0 || static_cast<size_t>(day) >= _dailyRewards.size()) return nullptr;
  // Points into the list, so it must not be kept across OnSaveLoaded, which replaces the list.
  return &_dailyRewards[static_cast<size_t>(day)];
}

platform::TimeSpan DailyRewardManager::TimeToNextReward() const {
  const platform::DateTime now = ZorvTime::UTCNow();
  // The min covers a clock set back during the run: with a last collection at 10:00 and now 09:00,
  // the wait is 24 hours rather than 25.
  return std::min(LastRewardCollectedTime, now) + platform::TimeSpan(0, HoursBetweenRewards, 0, 0) - now;
}

bool DailyRewardManager::IsRewardReady() const {
  // A wait of exactly zero counts as ready. The bounds test is what lets GiveReward index the list
  // unchecked, and it ends the offers after the last gift.
  return TimeToNextReward() <= platform::TimeSpan() && RewardsCollected >= 0 &&
         static_cast<size_t>(RewardsCollected) < _dailyRewards.size();
}

ICRewardStatus DailyRewardManager::StatusByReward(const DailyReward& dailyReward) const {
  // std::less orders any two pointers, also one that points into no element of the list.
  const std::less<const DailyReward*> before;
  // Subtracting pointers is defined only within one array, hence the range test first. A copy of a
  // gift lies outside the list and gets Afterward.
  const DailyReward* first = _dailyRewards.data();
  if (before(&dailyReward, first) || !before(&dailyReward, first + _dailyRewards.size())) {
    return ICRewardStatus::Afterward;
  }
  return StatusByDay(static_cast<int32_t>(&dailyReward - _dailyRewards.data()));
}

ICRewardStatus DailyRewardManager::StatusByDay(int32_t day) const {
  if (day < RewardsCollected) return ICRewardStatus::Collected;
  // With RewardsCollected 3, days 0 to 2 are Collected, day 3 is Available once the wait is over,
  // and later days are Afterward.
  if (day == RewardsCollected && IsRewardReady()) return ICRewardStatus::Available;
  return ICRewardStatus::Afterward;
}

void DailyRewardManager::GiveReward() {
  if (!IsRewardReady()) return;
  // A gift whose boost or research is gone is skipped: the day still counts, or the sequence would
  // stop at it for ever.
  _dailyRewards[static_cast<size_t>(RewardsCollected)].Give();
  RewardsCollected += 1;
  LastRewardCollectedTime = ZorvTime::UTCNow();
  platform::Log::Line("On Reward Collected Fire");
  OnRewardCollected.Raise();
}

std::string DailyRewardManager::ResourceName() {
  return Data::Instance && !Data::Instance->DailyRewards.empty()
             ? Data::Instance->DailyRewards
             : std::string(DailyRewardsData::kResourceName);
}

void DailyRewardManager::OnSaveLoaded() {
  _dailyRewards = AssetRegistry::Load<DailyRewardsData>(ResourceName()).DailyRewards;
  const auto count = static_cast<int32_t>(_dailyRewards.size());
  // A value equal to count is valid and means all gifts are taken. A saved 12 with 7 gifts becomes
  // 7, so nothing more is offered.
  if (RewardsCollected < 0 || RewardsCollected > count) {
    platform::Log::Line("[DailyRewardManager] Saved RewardsCollected " + std::to_string(RewardsCollected) +
                        " is outside 0.." + std::to_string(count) + ": kept within it");
    RewardsCollected = std::clamp(RewardsCollected, 0, count);
  }
  const platform::DateTime now = ZorvTime::UTCNow();
  if (LastRewardCollectedTime > now) {
    platform::Log::Line("[DailyRewardManager] Saved LastRewardCollectedTime " +
                        LastRewardCollectedTime.ToIso8601() + " is after now: taken as now");
    LastRewardCollectedTime = now;
  }
}

}  // namespace brickvale
