#pragma once

#include <any>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "foundation/SyncEventHandler.h"
#include "foundation/SyncHandlerManager.h"
#include "platform/Component.h"
#include "services/ads/IAdNetwork.h"
#include "services/ads/VornAdmobInterstitialAd.h"

namespace brickvale {

// The ad orchestration: starts the ad network's SDK, keeps the state of the three kinds of ad (banner,
// interstitial, rewarded video), decides whether a new load may be asked for, tells whether an ad is
// ready, shows it, and re-raises the SDK's callbacks as its own events. Every ad action is written to
// the log as a report record, and most are sent to the analytics.
//
// The SDK may call back on any thread. Its callbacks only hand a call to this component's dispatcher,
// with the priority of its kind (loads 0, opening 1, reward 2, close 3, so a reward is handled before
// the close of the same showing); every change of state, list, report and event happens on the main
// thread, where the rest of the manager runs.
class VornAdmobManager : public platform::Component, private IAdNetwork::Listener {
 public:
  static constexpr const char* kObjectName = "AdmobUtil";
  // A rewarded video that loaded less than this long ago (ms) counts as ready without asking the SDK.
  static constexpr int64_t ADS_TIMEOUT = 120000;
  // A load in progress holds back a new request for this long (ms).
  static constexpr int64_t ADS_LOADING_TIMEOUT = 5000;

  enum AdsType : int32_t {
    Normal = 0,
    Interstitial = 1,
    Reserve1 = 2,
    Reserve2 = 3,
    Reserve3 = 4,
    RewardVideo = 5,
    Banner = 6
  };
  enum AdsAction : int32_t {
    ActionNormal = 0,
    OK = 1,
    CLICK = 2,
    PLAY_START = 3,
    PLAY_OK = 4,
    PLAY_FAIL = 5,
    HIDE_BUTTON = 6,
    CLOSE = 7,
    REQUEST = 8,
    LOADED = 9,
    SHOW_FAIL = 10,
    SHOW_BUTTON = 11,
    ADS_REQ = 101,
    ADS_SHOW = 102,
    ADS_REQ_OK = 103,
    ADS_REQ_FAIL = 104,
    ADS_LOADED = 105,
    ADS_LOADING = 106,
    ADS_NONEED = 107
  };
  enum ErrorCode : int32_t { Unknow = 0, NoFill = 1, NetworkError = 2, InternalError = 3 };

  // The SDK the manager starts with; by default the local network over AdSettings::Current(). A phone
  // port, or a test, installs its own before the manager is made.
  using NetworkFactory = std::function<std::unique_ptr<IAdNetwork>()>;
  static void UseNetwork(NetworkFactory factory);

  // The manager, made on first request (once per run); nullptr when making it failed.
  static VornAdmobManager* Instance();
  // The manager, made on the object "AdmobUtil" if there is none; nullptr (logged) when that fails.
  static VornAdmobManager* NewAndInitialize();
  // The manager if one lives, without making one.
  static VornAdmobManager* Existing() { return _instance; }

  bool RequestBanner(IAdNetwork::BannerSize size, IAdNetwork::BannerPosition position, bool test);
  void ShowBannerView();
  void HiddenBannerView();
  bool RequestInterstitialAd(bool test);
  bool IsInterstitialReady();
  bool ShowInterstitialAd();
  bool RequestRewardedVideoAd(bool test);
  bool IsRewardedVideoReady();
  bool ShowRewardedVideoAd();

  // Writes the report record of an ad action to the log and sends its analytics event.
  void ReportAdmobAd(const std::string& adapterName, int32_t scene, int32_t action, int32_t failure = Unknow);
  // The report record's text, "uptime2=…&player_time=…&…&retry_show=0".
  static std::string ReportAdmobAdData(int64_t unixSeconds, int32_t scene, int32_t action, int32_t source,
                                       int32_t commercial, int32_t failure);
  static int32_t ToErrorCode(const std::string& message);
  static std::string ToErrorMessage(int32_t code);
  // The ad-source code of a mediation adapter's class name; 0 for any other name.
  static int32_t ToMediationAdapterCode(const std::string& name);
  // Now, since 1970-01-01 UTC by the device's wall clock, in ms (or s), rounded to the nearest: the
  // time of the report records.
  static int64_t GetTimeStamp(bool seconds);
  // Now in ms of the game's real time since start: what load times, timeouts, readiness and the
  // request throttle are measured in, so that the player's setting the wall clock moves none of them.
  static int64_t ClockMs();

  // The main-thread events; the sender is the SDK object, the data of a reward a map from its type to
  // its amount, the second parameter of a failure the SDK's message.
  tessel::SyncEventHandler OnBannerAdLoaded{"OnBannerAdLoaded"};
  tessel::SyncEventHandler OnBannerAdFailed{"OnBannerAdFailed"};
  tessel::SyncEventHandler OnBannerAdClosed{"OnBannerAdClosed"};
  tessel::SyncEventHandler OnBannerAdOpened{"OnBannerAdOpened"};
  tessel::SyncEventHandler OnInterstitialAdLoaded{"OnInterstitialAdLoaded"};
  tessel::SyncEventHandler OnInterstitialAdFailed{"OnInterstitialAdFailed"};
  tessel::SyncEventHandler OnInterstitialAdClosed{"OnInterstitialAdClosed"};
  tessel::SyncEventHandler OnInterstitialAdOpened{"OnInterstitialAdOpened"};
  tessel::SyncEventHandler OnRewardBasedVideoAdLoaded{"OnRewardBasedVideoAdLoaded"};
  tessel::SyncEventHandler OnRewardBasedVideoAdFailed{"OnRewardBasedVideoAdFailed"};
  tessel::SyncEventHandler OnRewardBasedVideoAdClosed{"OnRewardBasedVideoAdClosed"};
  tessel::SyncEventHandler OnRewardBasedVideoAdOpened{"OnRewardBasedVideoAdOpened"};
  tessel::SyncEventHandler OnRewardBasedVideoAdRewarded{"OnRewardBasedVideoAdRewarded"};

  // Load statistics and state, for the game and `print ads`. Times are ClockMs() values.
  int64_t interstitialAdLoadingTimeMaxMS() const { return _interstitialAdLoadingTimeMaxMS; }
  int64_t rewardBasedVideoAdLoadingTimeMaxMS() const { return _rewardBasedVideoAdLoadingTimeMaxMS; }
  int32_t interstitialAdRequestCount() const { return _interstitialAdRequestCount; }
  int32_t interstitialAdLoadedCount() const { return _interstitialAdLoadedCount; }
  int32_t interstitialAdFailedCount() const { return _interstitialAdFailedCount; }
  int32_t interstitialAdShowCount() const { return _interstitialAdShowCount; }
  int32_t rewardBasedVideoAdRequestCount() const { return _rewardBasedVideoAdRequestCount; }
  int32_t rewardBasedVideoAdLoadedCount() const { return _rewardBasedVideoAdLoadedCount; }
  int32_t rewardBasedVideoAdFailedCount() const { return _rewardBasedVideoAdFailedCount; }
  int32_t rewardBasedVideoAdShowCount() const { return _rewardBasedVideoAdShowCount; }
  int32_t bannerAdRequestCount() const { return _bannerAdRequestCount; }
  size_t interstitialAdsLoading() const { return _interstitialAdCacheList.size(); }
  size_t interstitialAdsLoaded() const { return _interstitialAdLoadedList.size(); }
  bool rewardBasedVideoAdLoading() const { return _rewardBasedVideoAdLoading; }
  // A video or interstitial has been shown and has not closed yet.
  bool AdShowing() const { return _rewardBasedVideoAdShowing || _interstitialAdShowing; }
  // The SDK callbacks waiting for the main thread.
  int32_t CallbacksWaiting() const { return _sync.HandlerCount(); }
  IAdNetwork* Network() { return _sdk.get(); }

 protected:
  void Awake() override;
  void Start() override;
  void Update() override;
  void OnDestroy() override;

 private:
  // The SDK's callbacks, on whatever thread it raises them.
  void OnAdLoaded(int64_t sender) override;
  void OnAdFailedToLoad(int64_t sender, const std::string& message) override;
  void OnAdOpening(int64_t sender) override;
  void OnVideoStarted(int64_t sender) override;
  void OnVideoRewarded(int64_t sender, const std::string& type, double amount) override;
  void OnAdClosed(int64_t sender) override;
  void OnAdLeftApplication(int64_t sender) override;
  void Enqueue(const char* name, int32_t priority, std::function<void()> call);

  // The same on the main thread, by kind.
  enum class SenderKind { None, RewardedVideo, Interstitial, Banner };
  SenderKind KindOf(int64_t sender) const;
  void HandleLoaded(int64_t sender);
  void HandleFailed(int64_t sender, const std::string& message);
  void HandleOpening(int64_t sender);
  void HandleStarted(int64_t sender);
  void HandleRewarded(int64_t sender, const std::string& type, double amount);
  void HandleClosed(int64_t sender);
  void HandleLeftApplication(int64_t sender);

  std::vector<std::unique_ptr<VornAdmobInterstitialAd>>::iterator FindLoading(int64_t sender);
  std::string AdapterName(int64_t object) const;
  std::string RequestLine(const char* what, bool test, int32_t requests, int32_t failed, int32_t loaded,
                          const std::string& adapter) const;
  static std::string ResultLine(const char* what, int32_t failed, int32_t loaded, int64_t lastMs,
                                int64_t maxMs, const std::string* message, const std::string& adapter);
  static void Raise(const tessel::SyncEventHandler& event, int64_t sender, std::any data = {},
                    std::any paramB = {});
  static void UpdateTiming(int64_t requested, int64_t& lastMs, int64_t& maxMs);
  void DestroyBanner();

  std::unique_ptr<IAdNetwork> _sdk;
  bool _started = false;
  // A request came before the SDK was started (the application asks for its first ads while the
  // manager is still being made); the manager makes the first requests itself once it starts.
  bool _requestedBeforeStart = false;

  std::string _appId;
  std::string _bannerAdUnitId;
  std::string _interstitialAdUnitId;
  std::string _rewardedvideoAdUnitId;
  std::string _testDeviceId;

  int64_t _bannerView = 0;
  bool _bannerAdLoading = false;
  int64_t _bannerAdLoadingTime = 0;
  int64_t _bannerAdLoadingTimeMS = 0;
  int64_t _bannerAdLoadingTimeMaxMS = 0;
  int32_t _bannerAdRequestCount = 0;
  int32_t _bannerAdLoadedCount = 0;
  int32_t _bannerAdFailedCount = 0;
  int32_t _bannerAdShowRefCount = 0;

  // Main thread only, like everything here: the SDK's threads never touch them.
  std::vector<std::unique_ptr<VornAdmobInterstitialAd>> _interstitialAdCacheList;
  std::vector<std::unique_ptr<VornAdmobInterstitialAd>> _interstitialAdLoadedList;
  // The interstitial on screen, from its show to its close.
  std::unique_ptr<VornAdmobInterstitialAd> _interstitialAdShown;
  bool _interstitialAdShowing = false;
  bool _interstitialAdLoading = false;
  int64_t _interstitialAdLoadingTime = 0;
  int64_t _interstitialAdLoadingTimeMS = 0;
  int64_t _interstitialAdLoadingTimeMaxMS = 0;
  int32_t _interstitialAdRequestCount = 0;
  int32_t _interstitialAdLoadedCount = 0;
  int32_t _interstitialAdFailedCount = 0;
  int32_t _interstitialAdShowCount = 0;

  int64_t _rewardBasedVideoAd = 0;
  bool _rewardBasedVideoAdLoading = false;
  int64_t _rewardBasedVideoAdLoadingTime = 0;
  int64_t _rewardBasedVideoAdLoadingTimeMS = 0;
  int64_t _rewardBasedVideoAdLoadingTimeMaxMS = 0;
  int64_t _rewardBasedVideoAdLoadedTime = 0;
  bool _rewardBasedVideoAdReset = true;
  // From a show until its close or a failed load: not ready, so a second show cannot take the first's place.
  bool _rewardBasedVideoAdShowing = false;
  std::string _rewardBasedVideoAdAdapterName = VornAdmobItemAd::ADAPTERNAME_NONE;
  int32_t _rewardBasedVideoAdRequestCount = 0;
  int32_t _rewardBasedVideoAdLoadedCount = 0;
  int32_t _rewardBasedVideoAdFailedCount = 0;
  int32_t _rewardBasedVideoAdShowCount = 0;

  tessel::SyncHandlerManager _sync;

  static inline VornAdmobManager* _instance = nullptr;
  static inline bool _newlock = false;
};

}  // namespace brickvale
