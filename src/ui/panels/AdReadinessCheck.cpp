#include "ui/panels/AdReadinessCheck.h"

#include <utility>

#include "platform/TaskWaits.h"
#include "services/ads/IAdvertisementService.h"

namespace brickvale {

bool AdReadinessCheck::RewardedReady() {
  const IAdvertisementService* ads = IAdvertisementService::Current();
  return ads && ads->isRewardvideoAdReady();
}

void AdReadinessCheck::Start(platform::Component& owner, std::function<void()> waiting,
                             std::function<void()> ready) {
  if (_task) return;
  // Ready already: no wait, so the handle never names a task that has ended.
  if (RewardedReady()) {
    ready();
    return;
  }
  _task = owner.StartCoroutine(Wait(std::move(waiting), std::move(ready)));
}

void AdReadinessCheck::Stop(platform::Component& owner) {
  if (!_task) return;
  owner.StopCoroutine(_task);
  _task = {};
}

platform::Task AdReadinessCheck::Wait(std::function<void()> waiting, std::function<void()> ready) {
  while (!RewardedReady()) {
    waiting();
    co_await platform::WaitForSeconds(kPollSeconds);
  }
  // Cleared before the call: `ready` may ask for a new wait.
  _task = {};
  ready();
}

}  // namespace brickvale
