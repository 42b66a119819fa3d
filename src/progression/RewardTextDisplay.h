#pragma once

#include "platform/Vector2.h"

namespace brickvale {

class ICReward;

// Where a reward that lands in the city (a caught plane's package) shows its text and is given. The
// interface's rising texts implement it and publish themselves here while they live; the city and the
// interface are siblings, so the landing crosses here, below both.
class RewardTextDisplay {
 public:
  static inline RewardTextDisplay* instance = nullptr;

  // Gives `reward` without sound or message and shows its text at `position` (screen pixels).
  virtual void ShowRewardText(ICReward& reward, platform::Vector2 position) = 0;

  // Through the published display; with none (no interface loaded) the reward is still given.
  static void Show(ICReward& reward, platform::Vector2 position);

 protected:
  RewardTextDisplay() = default;
  ~RewardTextDisplay() = default;
};

}  // namespace brickvale
