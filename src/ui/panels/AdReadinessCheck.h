#pragma once

#include <functional>

#include "platform/Component.h"
#include "platform/Task.h"

namespace brickvale {

// Waits for a rewarded advertisement to be ready on behalf of one panel: every quarter second it
// reports that it is still waiting, and once an ad is ready it reports that once and ends. A panel
// holds one, so asking again while it runs starts nothing new, and the panel stops it when it hides.
class AdReadinessCheck {
 public:
  static constexpr double kPollSeconds = 0.25;

  // Whether the installed advertisement service has a rewarded video ready; false without a service.
  static bool RewardedReady();

  // Starts waiting on `owner` (which must be active), unless a wait already runs. `waiting` runs at
  // once and at every poll while no ad is ready; `ready` runs once when one is (at once when
  // one is ready now).
  void Start(platform::Component& owner, std::function<void()> waiting, std::function<void()> ready);
  // Ends the wait, if one runs; neither call runs afterwards.
  void Stop(platform::Component& owner);
  bool Running() const { return static_cast<bool>(_task); }

 private:
  platform::Task Wait(std::function<void()> waiting, std::function<void()> ready);

  platform::TaskHandle _task;
};

}  // namespace brickvale
