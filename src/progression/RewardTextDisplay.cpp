/*
 * Hands a reward to the published display, or gives it directly when none is published.
 */
#include "progression/RewardTextDisplay.h"

#include "progression/ICReward.h"

namespace brickvale {

void RewardTextDisplay::Show(ICReward& reward, platform::Vector2 position) {
  if (instance) {
    instance->ShowRewardText(reward, position);
    return;
  }
  reward.GiveReward(false, false);
}

}  // namespace brickvale
