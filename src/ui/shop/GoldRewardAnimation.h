#pragma once

#include <vector>

#include "platform/Component.h"
#include "platform/GameObject.h"
#include "platform/Handle.h"
#include "platform/Subscription.h"
#include "platform/Task.h"

namespace platform::ui {
class Image;
}  // namespace platform::ui

namespace brickvale {

// The burst of coins over the screen when a gold reward is given: from the start point each coin
// flies to a random spot of a screen-wide square, rests a moment and is collected with a chink. A
// reward below kMinimumGold shows nothing.
class GoldRewardAnimation : public platform::Component {
 public:
  static constexpr double kMinimumGold = 10.0;
  // Over the panels, the pop-ups and the message card; under the tutorial's toast.
  static constexpr int kCanvasOrder = 22;
  // Each coin's times vary by up to this share of moveTime and idleTime, either way.
  static constexpr float kSpread = 0.8f;

  // Where the coins start.
  platform::Handle<platform::GameObject> goldRewardParent;
  std::vector<platform::Handle<platform::ui::Image>> rewardImages;
  float moveTime = 1.0f;
  float idleTime = 0.8f;
  // The canvas's reference width, taken when the component wakes: the side of the landing square.
  float squareWidth = 0.0f;

  // The coins for a reward of `value` gold.
  void Play(double value);

  // The canvas with `count` coins over the screen's centre.
  static GoldRewardAnimation& Build(int count);

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  platform::Task Burst(platform::Handle<platform::ui::Image> coin);
  // `base` give or take up to kSpread of it.
  float Spread(float base);

  platform::Subscription _onGoldReward;
};

}  // namespace brickvale
