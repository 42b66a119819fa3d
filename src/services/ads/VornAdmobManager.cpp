/*
 * Loads and shows rewarded videos, interstitials and banners through an IAdNetwork, and tells
 * subscribers and analytics how each went. Awake reads the settings and makes the network, Start
 * initializes it, and Update drives it and the call queue. The network's callbacks, on whatever
 * thread, only queue work; the Handle methods then run on the main thread, find the kind of ad by
 * its object handle, change the state, raise the event and report. An interstitial record moves
 * from the cache list to the loaded list to the shown slot, while rewarded videos share one object
 * and a few flags.
 */
#include "services/ads/VornAdmobManager.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <exception>
#include <map>
#include <utility>

#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/Random.h"
#include "platform/SceneManager.h"
#include "platform/SystemClocks.h"
#include "platform/Time.h"
#include "services/ads/AdSettings.h"
#include "services/ads/LocalAdNetwork.h"
#include "services/analytics/AdAnalytics.h"

namespace brickvale {
namespace {

// Built on first use and empty until UseNetwork fills it; an empty factory makes MakeAdNetwork
// fall back to the local network.
VornAdmobManager::NetworkFactory& TheAdNetworkFactory() {
  static VornAdmobManager::NetworkFactory factory;
  return factory;
}

std::unique_ptr<IAdNetwork> MakeAdNetwork() {
  if (const auto& factory = TheAdNetworkFactory()) return factory();
  const AdSettings& settings = AdSettings::Current();
  // The argument of value_or is evaluated in either case, so platform::Random::Seed() is called
  // even when failSeed is set.
  return std::make_unique<LocalAdNetwork>(settings, settings.failSeed.value_or(platform::Random::Seed()),
                                          [] { return platform::Time::realtimeSinceStartup(); });
}

std::string AdSecondsText(int64_t milliseconds) {
  char text[32];
  // Three decimals keep the milliseconds: 1234 gives "1.234".
  std::snprintf(text, sizeof text, "%.3f", static_cast<double>(milliseconds) / 1000.0);
  return text;
}

}  // namespace

// Has to be called before the manager's Awake, which asks for the network once. An empty function
// brings the local network back.
void VornAdmobManager::UseNetwork(NetworkFactory factory) {
  TheAdNetworkFactory() = std::move(factory);
}

VornAdmobManager* VornAdmobManager::Instance() {
  // One attempt only: _newlock is set whether or not the creation worked, so after a failure this
  // keeps returning null instead of trying at each call. OnDestroy of the registered manager opens
  // the lock again.
  if (!_instance && !_newlock) {
    _instance = NewAndInitialize();
    _newlock = true;
  }
  return _instance;
}

VornAdmobManager* VornAdmobManager::NewAndInitialize() {
  if (_instance) return _instance;
  platform::Log::Line("[VornAdmob] New and initialize VornAdmobManager");
  try {
    // An object already carrying the name is reused, so the manager can be placed in a scene
    // beforehand.
    platform::GameObject* object = platform::GameObject::Find(kObjectName);
    if (!object) object = &platform::GameObject::Create(kObjectName);
    return &object->AddComponent<VornAdmobManager>();
  } catch (const std::exception& error) {
    // An exception ends here as null, so callers have to check the result.
    platform::Log::Line(std::string("[VornAdmobManager] Exception : ") + error.what());
    return nullptr;
  }
}

void VornAdmobManager::Awake() {
  // The first manager to wake stays the registered one; a later one does not replace it.
  if (!_instance) _instance = this;
  _newlock = true;
  platform::SceneManager::Current().DontDestroyOnLoad(gameObject());
  // The dispatcher's main thread is the one that makes the manager; callbacks may come before Start.
  _sync.onStart();
  // Every ad action writes its own lines; the dispatcher's line per queued call would bury them.
  _sync.SetDiagnosticsEnabled(false);
  const AdSettings& settings = AdSettings::Current();
  _appId = settings.appId;
  _bannerAdUnitId = settings.bannerAdUnitId;
  _interstitialAdUnitId = settings.interstitialAdUnitId;
  _rewardedvideoAdUnitId = settings.rewardedVideoAdUnitId;
  _testDeviceId = settings.testDeviceId;
  // The network is only made here. It gets the app id and its listener in Start, and until then
  // requests are refused or put off.
  _sdk = MakeAdNetwork();
}

// Initialize comes before RewardedVideo and _started, since the request methods take a rewarded
// handle or a set _started as leave to load.
void VornAdmobManager::Start() {
  if (!_sdk) return;
  _sdk->Initialize(_appId, *this);
  _rewardBasedVideoAd = _sdk->RewardedVideo();
  _started = true;
  // One flag stands for early requests of both kinds, so a single early interstitial request also
  // starts a rewarded load here. The flag is cleared first, and the test argument of the early
  // call is not kept: both go out with false.
  if (_requestedBeforeStart) {
    _requestedBeforeStart = false;
    RequestInterstitialAd(false);
    RequestRewardedVideoAd(false);
  }
}

void VornAdmobManager::Update() {
  // The network goes first, so callbacks it raises during its own update are already queued when
  // the dispatcher runs in the same frame.
  if (_sdk) _sdk->Update();
  _sync.onUpdate();
}

void VornAdmobManager::OnDestroy() {
  // The SDK goes first: once it is gone no thread of it can reach this manager.
  _sdk.reset();
  // Only the registered manager clears the pointer; the end of a second one leaves it alone.
  // Opening _newlock lets Instance() make a new manager later.
  if (_instance == this) {
    _instance = nullptr;
    _newlock = false;
  }
}

// ---- The SDK's threads: hand over, nothing else.

void VornAdmobManager::Enqueue(const char* name, int32_t priority, std::function<void()> call) {
  // The call is wrapped as a handler that ignores its sender and arguments, because everything it
  // needs is already captured by value. It runs when Update lets the dispatcher work through its
  // queue.
  tessel::SyncEventHandler handler(name);
  handler.Add([call = std::move(call)](const std::any&, const tessel::SyncEventArgs&) { call(); });
  // Queued even on the main thread: a callback never runs inside the SDK call that raised it.
  _sync.AddCallHandler(
      std::make_shared<tessel::SyncHandler>(std::move(handler), tessel::SyncEventArgs(), priority));
}

void VornAdmobManager::OnAdLoaded(int64_t sender) {
  // The priorities rise along the life of an ad: 0 for the result of a load, 1 for opening and
  // start, 2 for the reward, 3 for closing and leaving the application.
  Enqueue("AdLoaded", 0, [this, sender] { HandleLoaded(sender); });
}

void VornAdmobManager::OnAdFailedToLoad(int64_t sender, const std::string& message) {
  // The message is captured as a copy, since the reference is good only for the duration of the
  // callback while the handler runs later.
  Enqueue("AdFailedToLoad", 0, [this, sender, message] { HandleFailed(sender, message); });
}

void VornAdmobManager::OnAdOpening(int64_t sender) {
  Enqueue("AdOpening", 1, [this, sender] { HandleOpening(sender); });
}

void VornAdmobManager::OnVideoStarted(int64_t sender) {
  Enqueue("VideoStarted", 1, [this, sender] { HandleStarted(sender); });
}

void VornAdmobManager::OnVideoRewarded(int64_t sender, const std::string& type, double amount) {
  Enqueue("VideoRewarded", 2, [this, sender, type, amount] { HandleRewarded(sender, type, amount); });
}

void VornAdmobManager::OnAdClosed(int64_t sender) {
  Enqueue("AdClosed", 3, [this, sender] { HandleClosed(sender); });
}

void VornAdmobManager::OnAdLeftApplication(int64_t sender) {
  Enqueue("AdLeftApplication", 3, [this, sender] { HandleLeftApplication(sender); });
}

// ---- Main thread.

VornAdmobManager::SenderKind VornAdmobManager::KindOf(int64_t sender) const {
  // Zero has to be ruled out first: _bannerView is 0 while there is no banner, and a zero sender
  // would otherwise pass for one.
  if (sender == 0) return SenderKind::None;
  if (sender == _rewardBasedVideoAd) return SenderKind::RewardedVideo;
  if (sender == _bannerView) return SenderKind::Banner;
  auto holds = [sender](const auto& list) {
    return std::any_of(list.begin(), list.end(),
                       [sender](const auto& record) { return record->_itemAd == sender; });
  };
  // An interstitial is known as long as its record sits in one of these three places. Once the
  // record is gone, a late callback for its object ends up as None and the handlers ignore it.
  if (holds(_interstitialAdCacheList) || holds(_interstitialAdLoadedList) ||
      (_interstitialAdShown && _interstitialAdShown->_itemAd == sender))
    return SenderKind::Interstitial;
  return SenderKind::None;
}

std::vector<std::unique_ptr<VornAdmobInterstitialAd>>::iterator VornAdmobManager::FindLoading(
    int64_t sender) {
  // Searches the unanswered loads only. KindOf also says Interstitial for loaded and shown
  // records, so the load handlers use the end iterator to recognise a repeated answer.
  return std::find_if(_interstitialAdCacheList.begin(), _interstitialAdCacheList.end(),
                      [sender](const auto& record) { return record->_itemAd == sender; });
}

std::string VornAdmobManager::AdapterName(int64_t object) const {
  // Without a network or an object the name stays empty, and an empty name is turned into "none",
  // so reports carry a name in each case.
  std::string name = _sdk && object ? _sdk->MediationAdapterClassName(object) : std::string();
  return name.empty() ? VornAdmobItemAd::ADAPTERNAME_NONE : name;
}

void VornAdmobManager::UpdateTiming(int64_t requested, int64_t& lastMs, int64_t& maxMs) {
  // Requested at 1000 and answered at 3500 gives a last time of 2500; a maximum of 4000 stays, one
  // of 2000 becomes 2500. Failed loads count as well as good ones.
  lastMs = ClockMs() - requested;
  maxMs = std::max(maxMs, lastMs);
}

void VornAdmobManager::Raise(const tessel::SyncEventHandler& event, int64_t sender, std::any data,
                             std::any paramB) {
  // Subscribers run right here, inside the handler, so the state they may ask about has to be up
  // to date before Raise. A reward travels as data, a failure message as paramB.
  event.Invoke(sender, tessel::SyncEventArgs(sender, std::move(data), {}, std::move(paramB)));
}

void VornAdmobManager::HandleLoaded(int64_t sender) {
  switch (KindOf(sender)) {
    case SenderKind::RewardedVideo: {
      ++_rewardBasedVideoAdLoadedCount;
      // Starts the ADS_TIMEOUT window in which IsRewardedVideoReady answers without asking the
      // network. It is set before the event, so a subscriber can show the video from inside it.
      _rewardBasedVideoAdLoadedTime = ClockMs();
      _rewardBasedVideoAdLoading = false;
      _rewardBasedVideoAdAdapterName = AdapterName(sender);
      UpdateTiming(_rewardBasedVideoAdLoadingTime, _rewardBasedVideoAdLoadingTimeMS,
                   _rewardBasedVideoAdLoadingTimeMaxMS);
      platform::Log::Line(ResultLine("HandleRewardBasedVideoLoaded", _rewardBasedVideoAdFailedCount,
                                     _rewardBasedVideoAdLoadedCount, _rewardBasedVideoAdLoadingTimeMS,
                                     _rewardBasedVideoAdLoadingTimeMaxMS, nullptr,
                                     _rewardBasedVideoAdAdapterName));
      Raise(OnRewardBasedVideoAdLoaded, sender);
      ReportAdmobAd(_rewardBasedVideoAdAdapterName, RewardVideo, ADS_REQ_OK);
      return;
    }
    case SenderKind::Interstitial: {
      auto it = FindLoading(sender);
      if (it == _interstitialAdCacheList.end()) return;  // already answered
      ++_interstitialAdLoadedCount;
      _interstitialAdLoading = false;
      // Moved out before the erase, which would destroy the record along with its slot.
      std::unique_ptr<VornAdmobInterstitialAd> record = std::move(*it);
      _interstitialAdCacheList.erase(it);
      record->_adapterName = AdapterName(sender);
      // A copy is needed: the record is moved into the loaded list next, and a subscriber to the
      // event may show the ad and take the record away before the report is sent.
      const std::string adapter = record->_adapterName;
      _interstitialAdLoadedList.push_back(std::move(record));
      UpdateTiming(_interstitialAdLoadingTime, _interstitialAdLoadingTimeMS, _interstitialAdLoadingTimeMaxMS);
      platform::Log::Line(ResultLine("HandleAdLoaded", _interstitialAdFailedCount, _interstitialAdLoadedCount,
                                     _interstitialAdLoadingTimeMS, _interstitialAdLoadingTimeMaxMS, nullptr,
                                     adapter));
      Raise(OnInterstitialAdLoaded, sender);
      ReportAdmobAd(adapter, Interstitial, ADS_REQ_OK);
      return;
    }
    case SenderKind::Banner: {
      ++_bannerAdLoadedCount;
      UpdateTiming(_bannerAdLoadingTime, _bannerAdLoadingTimeMS, _bannerAdLoadingTimeMaxMS);
      const std::string adapter = AdapterName(sender);
      platform::Log::Line(ResultLine("HandleBannerAdLoaded", _bannerAdFailedCount, _bannerAdLoadedCount,
                                     _bannerAdLoadingTimeMS, _bannerAdLoadingTimeMaxMS, nullptr, adapter));
      // Ends the wait that makes RequestBanner refuse further requests.
      _bannerAdLoading = false;
      Raise(OnBannerAdLoaded, sender);
      ReportAdmobAd(adapter, Banner, ADS_REQ_OK);
      return;
    }
    case SenderKind::None:
      return;
  }
}

void VornAdmobManager::HandleFailed(int64_t sender, const std::string& message) {
  const int32_t code = ToErrorCode(message);
  switch (KindOf(sender)) {
    case SenderKind::RewardedVideo: {
      // Reads and clears the flag in one step. The old value decides whether a close event follows
      // the failure, and the cleared flag makes HandleClosed ignore a close that still arrives, so
      // waiting code hears of the end once.
      const bool wasShowing = std::exchange(_rewardBasedVideoAdShowing, false);
      _rewardBasedVideoAdLoadedTime = 0;
      // Frees the shared object for a new request, which a subscriber can already make from inside
      // the failure event.
      _rewardBasedVideoAdReset = true;
      ++_rewardBasedVideoAdFailedCount;
      _rewardBasedVideoAdLoading = false;
      UpdateTiming(_rewardBasedVideoAdLoadingTime, _rewardBasedVideoAdLoadingTimeMS,
                   _rewardBasedVideoAdLoadingTimeMaxMS);
      platform::Log::Line(ResultLine("HandleRewardBasedVideoFailedToLoad", _rewardBasedVideoAdFailedCount,
                                     _rewardBasedVideoAdLoadedCount, _rewardBasedVideoAdLoadingTimeMS,
                                     _rewardBasedVideoAdLoadingTimeMaxMS, &message, AdapterName(sender)));
      Raise(OnRewardBasedVideoAdFailed, sender, {}, message);
      ReportAdmobAd(AdapterName(sender), RewardVideo, ADS_REQ_FAIL, code);
      // A video that fails once shown has ended all the same: whoever waits for its close hears of it.
      if (wasShowing) Raise(OnRewardBasedVideoAdClosed, sender);
      return;
    }
    case SenderKind::Interstitial: {
      auto it = FindLoading(sender);
      // A failure for an interstitial that has already loaded or is on screen changes nothing
      // here.
      if (it == _interstitialAdCacheList.end()) return;
      ++_interstitialAdFailedCount;
      _interstitialAdLoading = false;
      // The adapter has to be asked for while the object still exists; it is destroyed a few lines
      // further down.
      const std::string adapter = AdapterName(sender);
      _interstitialAdCacheList.erase(it);
      // A failed interstitial's object is of no further use.
      if (_sdk) _sdk->Destroy(sender);
      UpdateTiming(_interstitialAdLoadingTime, _interstitialAdLoadingTimeMS, _interstitialAdLoadingTimeMaxMS);
      platform::Log::Line(ResultLine("HandleFailedToReceiveAd", _interstitialAdFailedCount,
                                     _interstitialAdLoadedCount, _interstitialAdLoadingTimeMS,
                                     _interstitialAdLoadingTimeMaxMS, &message, adapter));
      Raise(OnInterstitialAdFailed, sender, {}, message);
      ReportAdmobAd(adapter, Interstitial, ADS_REQ_FAIL, code);
      return;
    }
    case SenderKind::Banner: {
      ++_bannerAdFailedCount;
      UpdateTiming(_bannerAdLoadingTime, _bannerAdLoadingTimeMS, _bannerAdLoadingTimeMaxMS);
      const std::string adapter = AdapterName(sender);
      platform::Log::Line(
          "[VornAdmob] <HandleBannerFailedToReceiveAd> , load (fail: " +
          std::to_string(_bannerAdFailedCount) + ", ok:" + std::to_string(_bannerAdLoadedCount) +
          "), message: " + message + ", time: " + std::to_string(_bannerAdLoadingTimeMS) +
          ", max time: " + std::to_string(_bannerAdLoadingTimeMaxMS) + ", adapter name: " + adapter);
      _bannerAdLoading = false;
      Raise(OnBannerAdFailed, sender, {}, message);
      ReportAdmobAd(adapter, Banner, ADS_REQ_FAIL, code);
      return;
    }
    case SenderKind::None:
      return;
  }
}

void VornAdmobManager::HandleOpening(int64_t sender) {
  // Looked up before the kind is known, which does no harm for a stale sender: the None case then
  // drops it without a line or a report.
  const std::string adapter = AdapterName(sender);
  switch (KindOf(sender)) {
    case SenderKind::RewardedVideo:
      _rewardBasedVideoAdLoadedTime = 0;
      // Counts videos the network says it opened, not calls of ShowRewardedVideoAd.
      ++_rewardBasedVideoAdShowCount;
      platform::Log::Line("[VornAdmob] <HandleRewardBasedVideoOpened> , adapter name: " + adapter);
      Raise(OnRewardBasedVideoAdOpened, sender);
      ReportAdmobAd(adapter, RewardVideo, OK);
      return;
    case SenderKind::Interstitial:
      ++_interstitialAdShowCount;
      platform::Log::Line("[VornAdmob] <HandleAdOpened>  , adapter name: " + adapter);
      Raise(OnInterstitialAdOpened, sender);
      ReportAdmobAd(adapter, Interstitial, OK);
      return;
    case SenderKind::Banner:
      platform::Log::Line("[VornAdmob] <HandleBannerAdOpened>  , adapter name: " + adapter);
      Raise(OnBannerAdOpened, sender);
      // No OK report for a banner here, because RequestBanner has already sent it.
      return;
    case SenderKind::None:
      return;
  }
}

void VornAdmobManager::HandleStarted(int64_t sender) {
  if (KindOf(sender) != SenderKind::RewardedVideo) return;
  const std::string adapter = AdapterName(sender);
  platform::Log::Line("[VornAdmob] <HandleRewardBasedVideoStarted> , adapter name: " + adapter);
  ReportAdmobAd(adapter, RewardVideo, PLAY_START);
}

void VornAdmobManager::HandleRewarded(int64_t sender, const std::string& type, double amount) {
  if (KindOf(sender) != SenderKind::RewardedVideo) return;
  const std::string adapter = AdapterName(sender);
  char amountText[32];
  // The %g format drops needless zeros: 1.0 is logged as "1" and 0.5 as "0.5".
  std::snprintf(amountText, sizeof amountText, "%g", amount);
  platform::Log::Line(std::string("[VornAdmob] <HandleRewardBasedVideoRewarded> , Amount :") + amountText +
                      ", Type :" + type + ", adapter name: " + adapter);
  // The reward reaches subscribers as a map with one entry, type to amount. The showing goes on:
  // only a close or a failure clears _rewardBasedVideoAdShowing.
  Raise(OnRewardBasedVideoAdRewarded, sender, std::map<std::string, double>{{type, amount}});
  ReportAdmobAd(adapter, RewardVideo, PLAY_OK);
}

void VornAdmobManager::HandleClosed(int64_t sender) {
  // Read first, because the interstitial branch destroys the object before it returns.
  const std::string adapter = AdapterName(sender);
  switch (KindOf(sender)) {
    case SenderKind::RewardedVideo:
      if (!_rewardBasedVideoAdShowing) return;  // a second close of the same showing
      // Cleared before the event, so a subscriber can ask for the next video from inside it;
      // RequestRewardedVideoAd refuses while one is showing.
      _rewardBasedVideoAdShowing = false;
      platform::Log::Line("[VornAdmob] <HandleRewardBasedVideoClosed> , adapter name: " + adapter);
      Raise(OnRewardBasedVideoAdClosed, sender);
      ReportAdmobAd(adapter, RewardVideo, CLOSE);
      return;
    case SenderKind::Interstitial:
      // Only the interstitial on screen can close. A close for one still loading or waiting in the
      // loaded list is ignored.
      if (!_interstitialAdShown || _interstitialAdShown->_itemAd != sender) return;
      _interstitialAdShowing = false;
      platform::Log::Line("[VornAdmob] <HandleAdClosed> , adapter name: " + adapter);
      Raise(OnInterstitialAdClosed, sender);
      ReportAdmobAd(adapter, Interstitial, CLOSE);
      _interstitialAdShown.reset();
      if (_sdk) _sdk->Destroy(sender);
      return;
    case SenderKind::Banner:
      platform::Log::Line("[VornAdmob] <HandleBannerAdClosed> , adapter name: " + adapter);
      Raise(OnBannerAdClosed, sender);
      return;
    case SenderKind::None:
      return;
  }
}

void VornAdmobManager::HandleLeftApplication(int64_t sender) {
  // Leaving the application counts as a click for videos and interstitials, while a banner only
  // gets a log line. No state changes: the ad is still showing until its close arrives.
  const std::string adapter = AdapterName(sender);
  switch (KindOf(sender)) {
    case SenderKind::RewardedVideo:
      platform::Log::Line("[VornAdmob] <HandleRewardBasedVideoLeftApplication> , adapter name: " + adapter);
      ReportAdmobAd(adapter, RewardVideo, CLICK);
      return;
    case SenderKind::Interstitial:
      platform::Log::Line("[VornAdmob] <HandleAdLeavingApplication> , adapter name: " + adapter);
      ReportAdmobAd(adapter, Interstitial, CLICK);
      return;
    case SenderKind::Banner:
      platform::Log::Line("[VornAdmob] <HandleBannerAdLeavingApplication> , adapter name: " + adapter);
      return;
    case SenderKind::None:
      return;
  }
}

// ---- Requests, readiness and shows.

std::string VornAdmobManager::RequestLine(const char* what, bool test, int32_t requests, int32_t failed,
                                          int32_t loaded, const std::string& adapter) const {
  // The test device id is deployment configuration and stays out of the log.
  return std::string("[VornAdmob] <") + what + "> Test device(" + (test ? "true:(set)" : "false") +
         "), Request(" + std::to_string(requests) + "), load (fail: " + std::to_string(failed) +
         ", ok:" + std::to_string(loaded) + "), adapter name: " + adapter;
}

std::string VornAdmobManager::ResultLine(const char* what, int32_t failed, int32_t loaded, int64_t lastMs,
                                         int64_t maxMs, const std::string* message,
                                         const std::string& adapter) {
  // With 1 failure, 2 loads, a last time of 350 and a maximum of 900 the line reads "load (fail:
  // 1, ok:2), time: 350, max time: 900".
  std::string line = std::string("[VornAdmob] <") + what + "> , load (fail: " + std::to_string(failed) +
                     ", ok:" + std::to_string(loaded) + "), time: " + std::to_string(lastMs) +
                     ", max time: " + std::to_string(maxMs);
  // A null message means the load went well, and the message part is left out.
  if (message) line += ", message: " + *message;
  return line + ", adapter name: " + adapter;
}

// False covers several cases: no network, a request put off until Start, a load still awaited, or
// enough ads in stock. It does not by itself mean that something failed.
bool VornAdmobManager::RequestInterstitialAd(bool test) {
  if (!_sdk) return false;
  if (!_started) {
    _requestedBeforeStart = true;
    return false;
  }
  const int64_t now = ClockMs();
  if (_interstitialAdLoading) {
    // The wait applies from the third request on. With one request made and unanswered, a second
    // goes through at once, so two loads can overlap; the next has to wait until
    // ADS_LOADING_TIMEOUT has passed since the latest one.
    if (_interstitialAdRequestCount >= 2 && now < _interstitialAdLoadingTime + ADS_LOADING_TIMEOUT) {
      ReportAdmobAd(VornAdmobItemAd::ADAPTERNAME_SDK, Interstitial, ADS_LOADING);
      return false;
    }
    platform::Log::Line("[VornAdmob] <RequestInterstitialAd> Timeout : " +
                        AdSecondsText(now - _interstitialAdLoadingTime) + " s.");
    // Loads that ran out of time keep their records, as a late answer is still accepted. With four
    // of them unanswered no further object is made while a load is awaited.
    if (_interstitialAdCacheList.size() >= 4) {
      ReportAdmobAd(VornAdmobItemAd::ADAPTERNAME_SDK, Interstitial, ADS_LOADING);
      return false;
    }
  }
  // The readiness check comes first because it removes records whose ad is gone, so the size
  // counts usable ads. Two of them are enough stock; with one, another load is allowed.
  if (IsInterstitialReady() && _interstitialAdLoadedList.size() >= 2) {
    ReportAdmobAd(VornAdmobItemAd::ADAPTERNAME_SDK, Interstitial, ADS_LOADED);
    return false;
  }
  _interstitialAdLoading = true;
  _interstitialAdLoadingTime = now;
  ++_interstitialAdRequestCount;
  // Each load has an object of its own, and its handle is how the answer finds its record among
  // several pending ones.
  const int64_t object = _sdk->CreateInterstitial(_interstitialAdUnitId);
  _interstitialAdCacheList.push_back(
      std::make_unique<VornAdmobInterstitialAd>(_interstitialAdUnitId, object));
  _sdk->Load(object, _interstitialAdUnitId, test ? _testDeviceId : std::string());
  platform::Log::Line(RequestLine("RequestInterstitialAd", test, _interstitialAdRequestCount,
                                  _interstitialAdFailedCount, _interstitialAdLoadedCount,
                                  VornAdmobItemAd::ADAPTERNAME_NONE));
  // The adapter that fills the request is known only once the ad has loaded, so the request is
  // reported under "none".
  ReportAdmobAd(VornAdmobItemAd::ADAPTERNAME_NONE, Interstitial, REQUEST);
  return true;
}

// Not a plain query: it also destroys loaded objects that have lost their ad and drops their
// records, so handles taken from the loaded list before the call may be dead after it.
bool VornAdmobManager::IsInterstitialReady() {
  if (!_sdk) return false;
  // A loaded record whose object has lost its ad is dropped, not kept for ever.
  std::erase_if(_interstitialAdLoadedList, [this](const auto& record) {
    if (_sdk->IsLoaded(record->_itemAd)) return false;
    _sdk->Destroy(record->_itemAd);
    return true;
  });
  return !_interstitialAdLoadedList.empty();
}

bool VornAdmobManager::ShowInterstitialAd() {
  // Reported before the checks, so refused attempts are counted too.
  ReportAdmobAd(VornAdmobItemAd::ADAPTERNAME_SDK, Interstitial, ADS_SHOW);
  // A video and an interstitial exclude each other on screen. The readiness check comes last and
  // also assures the code below of a network and of at least one loaded record.
  if (_interstitialAdShowing || _rewardBasedVideoAdShowing || !IsInterstitialReady()) return false;
  // New records are added at the back, so the front one is the ad that has waited longest.
  std::unique_ptr<VornAdmobInterstitialAd> record = std::move(_interstitialAdLoadedList.front());
  _interstitialAdLoadedList.erase(_interstitialAdLoadedList.begin());
  // The record has already left the list, hence the + 1: with two ads loaded, one remains and the
  // line says 2.
  platform::Log::Line("[VornAdmob] <ShowInterstitialAd> test : (0) " + record->_adapterName +
                      ", loading : " + std::to_string(_interstitialAdCacheList.size()) +
                      ", loaded : " + std::to_string(_interstitialAdLoadedList.size() + 1));
  const int64_t object = record->_itemAd;
  // The record is kept while the ad is on screen; without it KindOf would not know the object, and
  // its opening and close would be dropped.
  _interstitialAdShown = std::move(record);
  _interstitialAdShowing = true;
  _sdk->Show(object);
  return true;
}

bool VornAdmobManager::RequestRewardedVideoAd(bool test) {
  if (!_sdk) return false;
  // The shared rewarded object is fetched in Start, so a zero handle marks a request that came too
  // early.
  if (!_rewardBasedVideoAd) {
    _requestedBeforeStart = true;
    return false;
  }
  const int64_t now = ClockMs();
  if (_rewardBasedVideoAdLoading) {
    if (_rewardBasedVideoAdRequestCount >= 2 && now < _rewardBasedVideoAdLoadingTime + ADS_LOADING_TIMEOUT) {
      ReportAdmobAd(VornAdmobItemAd::ADAPTERNAME_SDK, RewardVideo, ADS_LOADING);
      return false;
    }
    platform::Log::Line("[VornAdmob] <RequestRewardedVideoAd> Timeout : " +
                        AdSecondsText(now - _rewardBasedVideoAdLoadingTime) + " s.");
  }
  // A video on screen cannot load the next one before it closes.
  if (!_rewardBasedVideoAdReset || _rewardBasedVideoAdShowing) {
    ReportAdmobAd(VornAdmobItemAd::ADAPTERNAME_SDK, RewardVideo, ADS_LOADING);
    return false;
  }
  // Stays false until the video is shown or fails, so the one shared object gets no second load
  // while a video is pending or loaded but not yet shown.
  _rewardBasedVideoAdReset = false;
  _rewardBasedVideoAdLoading = true;
  _rewardBasedVideoAdLoadingTime = now;
  _rewardBasedVideoAdLoadedTime = 0;
  ++_rewardBasedVideoAdRequestCount;
  _sdk->Load(_rewardBasedVideoAd, _rewardedvideoAdUnitId, test ? _testDeviceId : std::string());
  platform::Log::Line(RequestLine("RequestRewardedVideoAd", test, _rewardBasedVideoAdRequestCount,
                                  _rewardBasedVideoAdFailedCount, _rewardBasedVideoAdLoadedCount,
                                  _rewardBasedVideoAdAdapterName));
  // Carries the adapter of the last video that loaded, as the one for this request is not known
  // yet.
  ReportAdmobAd(_rewardBasedVideoAdAdapterName, RewardVideo, REQUEST);
  return true;
}

bool VornAdmobManager::IsRewardedVideoReady() {
  if (!_sdk || !_rewardBasedVideoAd) return false;
  // While a load is pending or a video is on screen the answer is no, whatever the shared object
  // itself would say.
  if (_rewardBasedVideoAdLoading || _rewardBasedVideoAdShowing) return false;
  const int64_t now = ClockMs();
  // A fresh load is taken at its word for ADS_TIMEOUT milliseconds. After that the network is
  // asked whether the video is still there.
  if (_rewardBasedVideoAdLoadedTime > 0 && now < _rewardBasedVideoAdLoadedTime + ADS_TIMEOUT) return true;
  const bool loaded = _sdk->IsLoaded(_rewardBasedVideoAd);
  if (!loaded) return false;
  // A time of 0 means that no loaded video is waiting: a request, an opening, a show and a failure
  // all set it back. The network's yes alone is not enough then.
  if (_rewardBasedVideoAdLoadedTime == 0 || now <= _rewardBasedVideoAdLoadedTime + ADS_TIMEOUT) return false;
  platform::Log::Line(std::string("[VornAdmob] Test IsRewardedVideoReady : (") + (loaded ? "True" : "False") +
                      ", " + (_rewardBasedVideoAdReset ? "True" : "False") + ") timeout " +
                      std::to_string(now - _rewardBasedVideoAdLoadedTime) + " ms");
  // True here means the video has outlived the window but is still loaded and has been neither
  // shown nor given up.
  return !_rewardBasedVideoAdReset;
}

bool VornAdmobManager::ShowRewardedVideoAd() {
  ReportAdmobAd(_rewardBasedVideoAdAdapterName, RewardVideo, ADS_SHOW);
  // The readiness check also covers a missing network, a missing object and a video already on
  // screen.
  if (_interstitialAdShowing || !IsRewardedVideoReady()) return false;
  // Showing from here on, not only once the SDK says it opened: a second show before that is refused.
  _rewardBasedVideoAdShowing = true;
  _rewardBasedVideoAdLoadedTime = 0;
  // The loaded video is used up, so the next request is allowed in principle;
  // RequestRewardedVideoAd still refuses it until the showing flag is cleared by a close or a
  // failure.
  _rewardBasedVideoAdReset = true;
  _sdk->Show(_rewardBasedVideoAd);
  return true;
}

void VornAdmobManager::DestroyBanner() {
  if (_bannerView && _sdk) _sdk->Destroy(_bannerView);
  // With the handle at 0, callbacks still queued for the old banner match nothing in KindOf, and a
  // second call does nothing.
  _bannerView = 0;
}

bool VornAdmobManager::RequestBanner(IAdNetwork::BannerSize size, IAdNetwork::BannerPosition position,
                                     bool test) {
  // Unlike the other two kinds, a banner asked for before Start is not remembered; the caller has
  // to ask again.
  if (!_sdk || !_started) return false;
  const int64_t now = ClockMs();
  // The same rule as for interstitials: the second request may replace an unanswered first one at
  // once, later ones wait for the timeout. The refusal is not reported.
  if (_bannerAdLoading && _bannerAdRequestCount >= 2 && now < _bannerAdLoadingTime + ADS_LOADING_TIMEOUT)
    return false;
  if (_bannerAdLoading && _bannerView)
    platform::Log::Line("[VornAdmob] <RequestBanner> Timeout : " + AdSecondsText(now - _bannerAdLoadingTime) +
                        " s.");
  // One banner at a time: the one before goes, stalled or not.
  DestroyBanner();
  _bannerAdLoading = true;
  _bannerAdLoadingTime = now;
  ++_bannerAdRequestCount;
  _bannerView = _sdk->CreateBanner(_bannerAdUnitId, size, position);
  // A requested banner counts as shown, so one HiddenBannerView call is accepted without a
  // ShowBannerView before it.
  ++_bannerAdShowRefCount;
  _sdk->Load(_bannerView, _bannerAdUnitId, test ? _testDeviceId : std::string());
  platform::Log::Line(RequestLine("RequestBannerAd", test, _bannerAdRequestCount, _bannerAdFailedCount,
                                  _bannerAdLoadedCount, VornAdmobItemAd::ADAPTERNAME_NONE));
  ReportAdmobAd(VornAdmobItemAd::ADAPTERNAME_NONE, Banner, REQUEST);
  ReportAdmobAd(VornAdmobItemAd::ADAPTERNAME_NONE, Banner, OK);
  return true;
}

void VornAdmobManager::ShowBannerView() {
  // Sent even when there is no banner to show.
  ReportAdmobAd(VornAdmobItemAd::ADAPTERNAME_SDK, Banner, ADS_SHOW);
  if (!_bannerView || !_sdk) return;
  ++_bannerAdShowRefCount;
  _sdk->Show(_bannerView);
}

void VornAdmobManager::HiddenBannerView() {
  // The count limits how many hides go through; each one that does reaches the network at once.
  // From 0, a request makes it 1, the first hide brings it back to 0 and a second hide is ignored.
  if (!_bannerView || !_sdk || _bannerAdShowRefCount <= 0) return;
  _sdk->Hide(_bannerView);
  --_bannerAdShowRefCount;
}

// ---- Reports.

void VornAdmobManager::ReportAdmobAd(const std::string& adapterName, int32_t scene, int32_t action,
                                     int32_t failure) {
  const int64_t now = GetTimeStamp(true);
  // The log line carries the adapter as a number from ToMediationAdapterCode, whereas AdAnalytics
  // below gets the name itself.
  platform::Log::Line("[VornAdmob] Report data : name (vornsdk_ads) : " +
                      ReportAdmobAdData(now, scene, action, ToMediationAdapterCode(adapterName), 1, failure));
  AdAnalytics::Send(scene, action, adapterName, failure);
}

std::string VornAdmobManager::ReportAdmobAdData(int64_t unixSeconds, int32_t scene, int32_t action,
                                                int32_t source, int32_t commercial, int32_t failure) {
  // Keeps the low 32 bits as a signed number: up to 2147483647 the seconds stay as they are, and
  // 2147483648 would be written as -2147483648.
  const std::string uptime = std::to_string(static_cast<int32_t>(static_cast<uint32_t>(unixSeconds)));
  return "uptime2=" + uptime + "&player_time=" + uptime + "&scene=" + std::to_string(scene) +
         "&scene1=0&action=" + std::to_string(action) + "&ad_source=" + std::to_string(source) +
         "&commercial=" + std::to_string(commercial) + "&failure=" + std::to_string(failure) +
         "&remove_ads=0&reserve1=0&reserve2=0&reserve3=&reserve4=&cid=0&completion=0&retry_show=0";
}

int32_t VornAdmobManager::ToErrorCode(const std::string& message) {
  return AdAnalytics::ErrorCode(message);
}

std::string VornAdmobManager::ToErrorMessage(int32_t code) {
  return AdAnalytics::ErrorMessage(code);
}

int32_t VornAdmobManager::ToMediationAdapterCode(const std::string& name) {
  // One code per network of the mediation set-up; the local network stands in for the SDK's own.
  static const std::map<std::string, int32_t, std::less<>> codes = {
      {LocalAdNetwork::kAdapterName, 1},          {"brickvale.mediation.NetworkC", 3},
      {"brickvale.mediation.NetworkD", 4},        {"brickvale.mediation.NetworkDVideo", 4},
      {"brickvale.mediation.NetworkE", 5},        {"brickvale.mediation.NetworkF", 6},
      {"brickvale.mediation.NetworkG", 7},        {"brickvale.mediation.NetworkH", 8},
      {"brickvale.mediation.NetworkHVideo", 8},   {"brickvale.mediation.NetworkHBanner", 8},
      {"brickvale.mediation.NetworkJ", 10},       {"brickvale.mediation.NetworkJVideo", 10},
      {"brickvale.mediation.NetworkJBanner", 10},
  };
  // The whole name has to match. "brickvale.mediation.NetworkHBanner" gives 8, the same as its
  // video variant, and a name outside the map gives 0.
  auto it = codes.find(name);
  return it == codes.end() ? 0 : it->second;
}

int64_t VornAdmobManager::ClockMs() {
  // Milliseconds since start-up, rounded: 12.3456 s gives 12346. The load and timeout times are
  // all on this clock and must not be mixed with GetTimeStamp, which counts from the Unix epoch.
  return static_cast<int64_t>(std::llround(platform::Time::realtimeSinceStartup() * 1000.0));
}

int64_t VornAdmobManager::GetTimeStamp(bool seconds) {
  const double unix = platform::SystemClocks::Current().UtcNow().ToUnixSeconds();
  // Rounded to the nearest unit, not cut off: 1.6 s gives 2 in seconds and 1600 in milliseconds.
  return static_cast<int64_t>(std::llround(seconds ? unix : unix * 1000.0));
}

}  // namespace brickvale
