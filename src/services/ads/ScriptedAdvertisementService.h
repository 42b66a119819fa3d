#pragma once

#include <cstdint>

#include "services/ads/IAdvertisementService.h"

namespace brickvale {

// An advertisement service for tests, in place of the application's ad chain: every ad is ready, and
// whether a rewarded video is watched to the end is decided beforehand (SetRewardedFinished). An ad
// closes at once: its callback runs inside the show call, on the caller's (main) thread, as a callback
// raised on the main thread does. Each show sends the analytics events an ad network's show, open,
// reward and close would.
class ScriptedAdvertisementService : public IAdvertisementService {
 public:
  // The outcome of the rewarded videos shown from now on; finished until told otherwise.
  void SetRewardedFinished(bool finished) { _rewardedFinished = finished; }
  // Whether ads can be shown at all; while not, every show returns false.
  void SetReady(bool ready) { _ready = ready; }

  int32_t RewardedShown() const { return _rewardedShown; }
  int32_t InterstitialsShown() const { return _interstitialsShown; }

  bool isRewardvideoAdReady() const override { return _ready; }
  bool isInterstitialAdReady() const override { return _ready; }
  bool showRewardvideoAd(int index, RewardedCompleted handle) override;
  bool showInterstitialAd(int index, InterstitialCompleted handle) override;

  // The installed service when it is a scripted one; otherwise installs a fresh one and returns it.
  static ScriptedAdvertisementService& Installed();

 private:
  static constexpr const char* kAdapterName = "none";

  static void Report(int32_t scene, int32_t action);

  bool _rewardedFinished = true;
  bool _ready = true;
  int32_t _rewardedShown = 0;
  int32_t _interstitialsShown = 0;
};

}  // namespace brickvale
