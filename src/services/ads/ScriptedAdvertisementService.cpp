#include "services/ads/ScriptedAdvertisementService.h"

#include <memory>

namespace brickvale {

bool ScriptedAdvertisementService::showRewardvideoAd(int index, RewardedCompleted handle) {
  if (!_ready) return false;
  ++_rewardedShown;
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
  if (handle) handle(index);
  return true;
}

ScriptedAdvertisementService& ScriptedAdvertisementService::Installed() {
  if (auto* scripted = dynamic_cast<ScriptedAdvertisementService*>(IAdvertisementService::Current()))
    return *scripted;
  auto service = std::make_unique<ScriptedAdvertisementService>();
  ScriptedAdvertisementService& installed = *service;
  IAdvertisementService::Install(std::move(service));
  return installed;
}

}  // namespace brickvale
