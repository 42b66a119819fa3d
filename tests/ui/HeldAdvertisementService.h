#pragma once

#include <string>
#include <utility>

#include "services/ads/IAdvertisementService.h"

namespace brickvale::testing {

// An ad network whose readiness and answers the test decides: a show may be refused although an ad
// is ready (the network lost it), or start and keep the player watching until the test answers.
class HeldAdvertisementService : public IAdvertisementService {
 public:
  bool ready = true;
  bool startsShows = true;
  RewardedCompleted pending;

  bool isRewardvideoAdReady() const override { return ready; }
  bool isInterstitialAdReady() const override { return ready; }
  bool showRewardvideoAd(int, RewardedCompleted handle) override {
    if (!startsShows) return false;
    pending = std::move(handle);
    return true;
  }
  bool showInterstitialAd(int, InterstitialCompleted) override { return false; }
  // The video closes, watched to the end or not.
  void Finish(bool watched) {
    RewardedCompleted handle = std::move(pending);
    pending = {};
    handle(0, watched ? "reward" : "", watched ? 1.0f : 0.0f);
  }
};

}  // namespace brickvale::testing
