#pragma once

#include <cstdint>
#include <string>

#include "economy/NotificationReward.h"
#include "platform/Event.h"

namespace brickvale {

// What a reward gives.
enum class ICRewardType : int32_t {
  Money = 0,
  Gold = 1,
  SpecialDelivery = 2,
  Boost = 3,
  PrestigePoints = 4,
  People = 5,
};

// The game's one small reward: a kind and an amount, given by missions, plane packages, gifts and
// advertisement offers. It knows how to give itself and how to describe itself in one line of rich
// text. Main thread only.
class ICReward : public NotificationReward {
 public:
  // A gold reward was given, with its amount; the gold reward animation listens.
  static inline platform::Event<double> OnGiveGoldReward;

  ICRewardType RewardType = ICRewardType::Money;
  // The amount of money, gold, points or citizens; for Boost the catalogue id of a profit boost;
  // ignored for SpecialDelivery.
  double Value = 0.0;

  ICReward() = default;
  ICReward(ICRewardType rewardType, double value) : RewardType(rewardType), Value(value) {}

  // Gives the reward through the manager of its kind. `playSound` plays the kind's sound;
  // `messageUi` announces money and citizens on the message card (a boost is always announced).
  // False, with nothing given and nothing announced, when the reward cannot be given: its manager is
  // not loaded, its amount is not a finite number of 0 or more, or it names a boost the catalogue
  // does not hold (that case is logged). A special delivery with every parcel slot full is given
  // and lost, as the player was told.
  bool GiveReward(bool playSound, bool messageUi);

  // The one-line text: "<sprite=13>6" for six gold, the money or citizens notation, the boost's
  // factor and time. A money reward below 1 is raised to 1 here, and keeps that value.
  std::string ToString() override;
};

}  // namespace brickvale
