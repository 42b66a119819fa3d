#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "foundation/ISaveable.h"
#include "platform/Component.h"
#include "platform/DateTime.h"
#include "platform/Event.h"
#include "platform/TimeSpan.h"
#include "progression/DailyReward.h"

namespace brickvale {

// How one day of the sequence shows.
enum class ICRewardStatus : int32_t {
  Collected = 0,
  Available = 1,
  Afterward = 2,
};

// The daily gifts: a fixed sequence, one gift per day of it. The next gift can be collected once 24
// hours have passed since the previous collection (at once for the first); a missed day resets
// nothing, and after the last gift nothing more is offered. The wait is measured on the game clock, so
// it runs while the game is closed. All state is Permanent.
class DailyRewardManager : public platform::Component, public ISaveable {
 public:
  static inline DailyRewardManager* Instance = nullptr;
  // A gift was collected; the daily-reward button and the day cells listen.
  static inline platform::Event<> OnRewardCollected;

  static constexpr int HoursBetweenRewards = 24;

  DailyRewardManager();

  // Gifts taken, which is the index of the next gift. Kept within [0, number of gifts] when loaded.
  int32_t RewardsCollected = 0;
  // The last collection (game clock, UTC); the earliest date on a new game. A saved time after now
  // (a clock set back, an edited save) is taken as now when loaded, so the wait never exceeds 24 hours.
  platform::DateTime LastRewardCollectedTime = platform::DateTime::MinValue();

  // The asset the sequence comes from: the one the scene's Data names, DailyRewardsData when none does.
  static std::string ResourceName();
  // The sequence of that asset; empty before the save has loaded.
  const std::vector<DailyReward>& DailyRewards() const { return _dailyRewards; }
  // The gift at index `day`; nullptr outside the sequence.
  const DailyReward* RewardByDay(int32_t day) const;
  // LastRewardCollectedTime + 24 hours − now: negative when overdue, hugely so on a new game.
  platform::TimeSpan TimeToNextReward() const;
  bool IsRewardReady() const;
  // Collected before the next gift, Available for the next gift while it is ready, else Afterward.
  // `dailyReward` must be one of DailyRewards().
  ICRewardStatus StatusByReward(const DailyReward& dailyReward) const;
  ICRewardStatus StatusByDay(int32_t day) const;
  // Collects the next gift when it is ready; otherwise nothing.
  void GiveReward();

  SavedProperties& GetSavedProperties() override { return _saved; }
  // Loads the sequence and brings the saved state within its bounds.
  void OnSaveLoaded() override;

 protected:
  void Awake() override { Instance = this; }
  void OnDestroy() override {
    if (Instance == this) Instance = nullptr;
  }

 private:
  std::vector<DailyReward> _dailyRewards;
  SavedProperties _saved;
};

}  // namespace brickvale
