/*
 * Plays a scripted ad from start to end within one call: the counter goes up first, then the
 * analytics events go out in the order of a real showing, and the callback comes last. The flags
 * held by the service steer both show methods, and Installed swaps it in as the current service.
 */
#include "services/ads/ScriptedAdvertisementService.h"

#include <memory>

#include "services/analytics/AdAnalytics.h"

namespace brickvale {

bool ScriptedAdvertisementService::showRewardvideoAd(int index, RewardedCompleted handle) {
  // Refused before anything is touched: no count, no event and no callback.
  if (!_ready) return false;
  ++_rewardedShown;
  Report(AdAnalytics::kRewardVideo, AdAnalytics::kShow);
  Report(AdAnalytics::kRewardVideo, AdAnalytics::kOpened);
  if (_rewardedFinished) Report(AdAnalytics::kRewardVideo, AdAnalytics::kPlayOk);
  Report(AdAnalytics::kRewardVideo, AdAnalytics::kClose);
  if (handle) {
    if (_rewardedFinished) {
      handle(index, "reward", 1.0f);
    } else {
      handle(index, "", 0.0f);
    }
  }
  return true;
}

bool ScriptedAdvertisementService::showInterstitialAd(int index, InterstitialCompleted handle) {
  if (!_ready) return false;
  ++_interstitialsShown;
  Report(AdAnalytics::kInterstitial, AdAnalytics::kShow);
  Report(AdAnalytics::kInterstitial, AdAnalytics::kOpened);
  Report(AdAnalytics::kInterstitial, AdAnalytics::kClose);
  if (handle) handle(index);
  return true;
}

void ScriptedAdvertisementService::Report(int32_t scene, int32_t action) {
  AdAnalytics::Send(scene, action, kAdapterName, AdAnalytics::kUnknown);
}

ScriptedAdvertisementService& ScriptedAdvertisementService::Installed() {
  if (auto* scripted = dynamic_cast<ScriptedAdvertisementService*>(IAdvertisementService::Current()))
    return *scripted;
  auto service = std::make_unique<ScriptedAdvertisementService>();
  // The reference is taken before the move, which leaves the unique_ptr empty.
  ScriptedAdvertisementService& installed = *service;
  IAdvertisementService::Install(std::move(service));
  return installed;
}

}  // namespace brickvale
