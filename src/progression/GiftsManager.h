#pragma once

#include <memory>

#include "foundation/ISaveable.h"
#include "platform/Component.h"
#include "progression/ICReward.h"

namespace brickvale {

// The spontaneous offers of a running city, each delivered as a postponeable notification that
// carries its reward: a random gift every 140 seconds (money worth 80–119 seconds of boosted income,
// or a little gold), and from the second city on an advertisement offer every 3–4 minutes (more
// money, a batch of citizens, or gold), given only once a rewarded video has been watched to the end.
// Both schedules are timers of this component: they restart with every city scene and do not run
// while the game is closed. Registered with the save store; it saves nothing.
class GiftsManager : public platform::Component, public ISaveable {
 public:
  static inline GiftsManager* instance = nullptr;

  static constexpr double randomGiftMaxTime = 140.0;  // seconds between random gifts
  static constexpr int randomGiftMinSecValue = 80;    // a money gift pays n seconds of income,
  static constexpr int randomGiftMaxSecValue = 120;   // n whole in [80, 120)
  static constexpr double randomGiftGoldPortion = 0.1;
  static constexpr double rewardedMinTime = 180.0;  // seconds between advertisement offers
  static constexpr double rewardedMaxTime = 240.0;
  static constexpr int rewardedMinSecValue = 300;
  static constexpr int rewardedMaxSecValue = 400;
  static constexpr double rewardedPeopleMinutes = 4.0;

  // The citizens of a citizens offer: four minutes of the promotion meter's refill (at half the
  // rate) and of births in the built houses of the current city.
  double PeopleToAdd() const;

  // Offers a random gift (when there is income) and schedules the next run in 140 seconds.
  void GiveRandomGift();
  // Schedules the next random gift in 140 seconds, in place of any scheduled one.
  void PostponeRandomGift();
  // The player accepted a random gift: an interstitial is requested (nothing waits for it) and the
  // reward given at once, with its sound.
  void CollectRandomGift(const std::shared_ptr<ICReward>& reward);

  // Offers money, citizens or gold behind a rewarded video, and schedules the next run in 3–4 minutes.
  void GiveRewardedAd();
  // Schedules the next advertisement offer in 3–4 minutes, in place of any scheduled one.
  void PostponeRewardedAd();
  // The player accepted an advertisement offer: the reward is held while the video plays and given
  // when it finishes. When no video can be shown the offer is dropped and the player told.
  void ShowRewardedAd(const std::shared_ptr<ICReward>& reward);
  // The video's outcome: on success the held reward is given and announced; otherwise "Error! Ad
  // not finished" and the offer is lost. Ignored when no offer is held.
  void RewardedWatchResponse(bool success);

  SavedProperties& GetSavedProperties() override { return _saved; }
  void OnSaveLoaded() override {}

 protected:
  void Awake() override { instance = this; }
  void Start() override;
  void OnDestroy() override {
    if (instance == this) instance = nullptr;
  }

 private:
  std::shared_ptr<ICReward> _currentReward;
  SavedProperties _saved;
};

}  // namespace brickvale
