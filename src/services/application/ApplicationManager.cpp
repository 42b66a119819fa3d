/*
 * Connects the game's ad calls to VornAdmobManager and its events. OnPreInitialize starts the
 * services and subscribes, and OnInitialize asks for the first ads. A show call stores the
 * caller's index and handle; the matching close event takes the handle out, runs it and requests
 * the next ad. The rewarded event merely raises a flag, which the close handler reads, so payment
 * waits until the video is gone.
 */
#include "services/application/ApplicationManager.h"

#include <algorithm>
#include <memory>
#include <utility>

#include "foundation/SystemUtil.h"
#include "platform/Log.h"
#include "services/ads/VorbAdmobUtil.h"
#include "services/ads/VornAdmobManager.h"
#include "services/analytics/AnalyticsUtil.h"
#include "services/application/ApplicationAdvertisements.h"

namespace brickvale {

ApplicationManager::~ApplicationManager() {
  // The subscribed lambdas capture this, so they have to be removed before the object goes.
  Unsubscribe();
}

bool ApplicationManager::OnPreInitialize() {
  tessel::SystemUtil::SingletonAndCreate(true, true);
  AnalyticsUtil::SingletonAndCreate(true, true);
  VorbAdmobUtil::SingletonAndCreate(true, true);
  if (VornAdmobManager* ads = VornAdmobManager::Instance()) {
    // The returned ids are kept because Unsubscribe needs them to remove exactly these four
    // handlers.
    _onBannerLoaded = ads->OnBannerAdLoaded.Add(
        [this](const std::any&, const tessel::SyncEventArgs&) { _bannerAdLoaded = true; });
    _onInterstitialClosed = ads->OnInterstitialAdClosed.Add(
        [this](const std::any&, const tessel::SyncEventArgs&) { HandleInterstitialClosed(); });
    _onRewarded = ads->OnRewardBasedVideoAdRewarded.Add(
        [this](const std::any&, const tessel::SyncEventArgs&) { _rewardvideoAdRewarded = true; });
    _onRewardedClosed = ads->OnRewardBasedVideoAdClosed.Add(
        [this](const std::any&, const tessel::SyncEventArgs&) { HandleRewardedClosed(); });
  }
  // A service installed beforehand (a test's) stays in place.
  if (!IAdvertisementService::Current())
    IAdvertisementService::Install(std::make_unique<ApplicationAdvertisements>());
  return true;
}

bool ApplicationManager::OnInitialize() {
  platform::Log::Line("ApplicationManager Initialize ...");
  _bannerAdLoaded = false;
  if (VornAdmobManager* ads = VornAdmobManager::Existing()) {
    ads->RequestInterstitialAd(false);
    ads->RequestRewardedVideoAd(false);
  }
  return true;
}

void ApplicationManager::Unsubscribe() {
  VornAdmobManager* ads = VornAdmobManager::Existing();
  if (!ads) return;
  ads->OnBannerAdLoaded.Remove(_onBannerLoaded);
  ads->OnInterstitialAdClosed.Remove(_onInterstitialClosed);
  ads->OnRewardBasedVideoAdRewarded.Remove(_onRewarded);
  ads->OnRewardBasedVideoAdClosed.Remove(_onRewardedClosed);
}

bool ApplicationManager::isRewardvideoAdReady() const {
  VornAdmobManager* ads = VornAdmobManager::Existing();
  return ads && ads->IsRewardedVideoReady();
}

bool ApplicationManager::isInterstitialAdReady() const {
  VornAdmobManager* ads = VornAdmobManager::Existing();
  return ads && ads->IsInterstitialReady();
}

bool ApplicationManager::showRewardvideoAd(int index, HandleShowRewardvideoAdCompleted handle) {
  VornAdmobManager* ads = VornAdmobManager::Existing();
  if (!ads || !ads->IsRewardedVideoReady()) {
    tryRequestRewardedVideoAd(false);
    return false;
  }
  // A refused show leaves the stored index and handle untouched, and the new handle is never
  // called.
  if (!ads->ShowRewardedVideoAd()) return false;
  // Cleared for each showing, so that a reward left from an earlier one cannot pay for this one.
  _rewardvideoAdRewarded = false;
  _rewardvideoAdLastIndex = index;
  _rewardvideoAdLastHandle = std::move(handle);
  return true;
}

void ApplicationManager::HandleRewardedClosed() {
  // Taken out before the call: a second close of the same showing finds nothing to pay.
  HandleShowRewardvideoAdCompleted handle = std::exchange(_rewardvideoAdLastHandle, nullptr);
  // Reading the flag also clears it, so one reward counts for one close.
  const bool rewarded = std::exchange(_rewardvideoAdRewarded, false);
  if (handle) {
    if (rewarded) {
      handle(_rewardvideoAdLastIndex, "reward", 1.0f);
    } else {
      // A video closed without a reward still runs the handle, with amount 0 instead of 1, so the
      // caller always learns that the showing has ended.
      handle(_rewardvideoAdLastIndex, "", 0.0f);
    }
  }
  // Forced, because the ad just shown is used up and the throttle should not delay its
  // replacement. It comes after the handle and runs even when none was stored.
  tryRequestRewardedVideoAd(true);
}

bool ApplicationManager::showInterstitialAd(int index, HandleShowInterstitialAdCompleted handle) {
  VornAdmobManager* ads = VornAdmobManager::Existing();
  if (!ads || !ads->IsInterstitialReady()) {
    tryRequestInterstitialAd(false);
    return false;
  }
  if (!ads->ShowInterstitialAd()) return false;
  _interstitialAdLastIndex = index;
  _interstitialAdLastHandle = std::move(handle);
  return true;
}

void ApplicationManager::HandleInterstitialClosed() {
  HandleShowInterstitialAdCompleted handle = std::exchange(_interstitialAdLastHandle, nullptr);
  if (handle) handle(_interstitialAdLastIndex);
  tryRequestInterstitialAd(true);
}

bool ApplicationManager::showBannerAd() {
  VornAdmobManager* ads = VornAdmobManager::Existing();
  if (!ads) return false;
  // The loaded event raises this flag and showing does not lower it, so later calls show the
  // banner again without a new request.
  if (_bannerAdLoaded) {
    ads->ShowBannerView();
    return true;
  }
  // The load event does not show the banner by itself: after this false the caller has to call
  // again once it has loaded.
  ads->RequestBanner(IAdNetwork::BannerSize::Normal, IAdNetwork::BannerPosition::Bottom, false);
  return false;
}

bool ApplicationManager::hideBannerAd() {
  if (VornAdmobManager* ads = VornAdmobManager::Existing()) ads->HiddenBannerView();
  return true;
}

void ApplicationManager::tryRequestRewardedVideoAd(bool active) {
  VornAdmobManager* ads = VornAdmobManager::Existing();
  if (!ads) return;
  // A forced request skips MayRequest altogether, so it also leaves the stored window as it was.
  if (!active && !MayRequest(ads->IsRewardedVideoReady(), ads->rewardBasedVideoAdLoadingTimeMaxMS(),
                             _rewardvideoAdLoadingTime, _rewardvideoAdLoadingMaxTimeMS, "rewardvideo"))
    return;
  // Stamped for forced requests too, so an unforced one soon after a close is measured from the
  // forced one.
  _rewardvideoAdLoadingTime = VornAdmobManager::ClockMs();
  ads->RequestRewardedVideoAd(false);
}

void ApplicationManager::tryRequestInterstitialAd(bool active) {
  VornAdmobManager* ads = VornAdmobManager::Existing();
  if (!ads) return;
  if (!active && !MayRequest(ads->IsInterstitialReady(), ads->interstitialAdLoadingTimeMaxMS(),
                             _interstitialAdLoadingTime, _interstitialAdLoadingMaxTimeMS, "interstitial"))
    return;
  _interstitialAdLoadingTime = VornAdmobManager::ClockMs();
  ads->RequestInterstitialAd(false);
}

bool ApplicationManager::MayRequest(bool ready, int64_t longestLoadMs, int64_t lastRequest, int64_t& window,
                                    const char* kind) {
  if (ready) return false;
  // A longest load of 1200 ms gives a window of 1200, and one of 8000 gives 3000. With 1200, a
  // request 900 ms after the last is logged and skipped, while one at exactly 1200 goes out.
  window = std::min<int64_t>(3000, longestLoadMs);
  const int64_t since = VornAdmobManager::ClockMs() - lastRequest;
  if (since >= window) return true;
  platform::Log::Line(std::string("Igrone request ") + kind + " ads (" + std::to_string(since) + " / " +
                      std::to_string(window) + " ms)");
  return false;
}

}  // namespace brickvale
