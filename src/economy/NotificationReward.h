#pragma once

#include <string>

namespace brickvale {

// The reward a gift notification carries. The list only names it in its log; the pop-up that shows
// the notification gives it, knowing it as the game's reward.
class NotificationReward {
 public:
  virtual ~NotificationReward() = default;

  // The one-line rich text of the reward.
  virtual std::string ToString() = 0;

 protected:
  NotificationReward() = default;
  NotificationReward(const NotificationReward&) = default;
  NotificationReward& operator=(const NotificationReward&) = default;
};

}  // namespace brickvale
