#pragma once

#include "services/ads/IAdvertisementService.h"

namespace brickvale {

// The game's advertisement service while the application service runs: every call goes to
// ApplicationManager, and with no application service no ad is ready and every show is refused.
class ApplicationAdvertisements : public IAdvertisementService {
 public:
  bool isRewardvideoAdReady() const override;
  bool isInterstitialAdReady() const override;
  bool showRewardvideoAd(int index, RewardedCompleted handle) override;
  bool showInterstitialAd(int index, InterstitialCompleted handle) override;
};

}  // namespace brickvale
