#pragma once

#include <cstdint>
#include <string>

#include "foundation/ApplicationT.h"
#include "foundation/SyncEventHandler.h"
#include "services/ads/IAdvertisementService.h"

namespace brickvale {

// The application service, started by GameInit and kept for the whole run. Its pre-initialise phase
// starts the device information, the analytics and the ad manager; its initialise phase asks for the
// first ads. It is also the game's way to the ads (the game reaches it through IAdvertisementService):
// whether a rewarded video is ready, showing one with a completion callback, the next request after
// each close, and a throttle on requests.
class ApplicationManager : public tessel::ApplicationT<ApplicationManager> {
 public:
  static constexpr const char* kClassName = "ApplicationManager";
  using HandleShowRewardvideoAdCompleted = IAdvertisementService::RewardedCompleted;
  using HandleShowInterstitialAdCompleted = IAdvertisementService::InterstitialCompleted;

  ~ApplicationManager() override;

  bool isRewardvideoAdReady() const;
  bool isInterstitialAdReady() const;
  // False, with a throttled request and no callback ever, when no video is ready. Otherwise the
  // callback runs once, on the main thread, after the video has closed.
  bool showRewardvideoAd(int index, HandleShowRewardvideoAdCompleted handle);
  bool showInterstitialAd(int index, HandleShowInterstitialAdCompleted handle);
  // If a banner has loaded, shows it (true); otherwise asks for one (false).
  bool showBannerAd();
  bool hideBannerAd();
  // With `active` false the request is skipped while an ad is ready or within the throttle window
  // (the longest load seen so far, at most 3 s) of the last one.
  void tryRequestInterstitialAd(bool active);
  void tryRequestRewardedVideoAd(bool active);

 protected:
  bool OnPreInitialize() override;
  bool OnInitialize() override;

 private:
  void HandleRewardedClosed();
  void HandleInterstitialClosed();
  void Unsubscribe();
  // Whether a request that is not forced may go out: none while an ad is ready or within the window
  // (the longest load so far, at most 3 s, written to `window`) since the last one.
  static bool MayRequest(bool ready, int64_t longestLoadMs, int64_t lastRequest, int64_t& window,
                         const char* kind);

  bool _bannerAdLoaded = false;
  int _interstitialAdLastIndex = 0;
  HandleShowInterstitialAdCompleted _interstitialAdLastHandle;
  int64_t _interstitialAdLoadingTime = 0;
  int64_t _interstitialAdLoadingMaxTimeMS = 0;
  int _rewardvideoAdLastIndex = 0;
  HandleShowRewardvideoAdCompleted _rewardvideoAdLastHandle;
  bool _rewardvideoAdRewarded = false;
  int64_t _rewardvideoAdLoadingTime = 0;
  int64_t _rewardvideoAdLoadingMaxTimeMS = 0;

  tessel::SyncEventHandler::SubscriberId _onBannerLoaded = 0;
  tessel::SyncEventHandler::SubscriberId _onInterstitialClosed = 0;
  tessel::SyncEventHandler::SubscriberId _onRewarded = 0;
  tessel::SyncEventHandler::SubscriberId _onRewardedClosed = 0;
};

}  // namespace brickvale
