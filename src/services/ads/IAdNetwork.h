#pragma once

#include <cstdint>
#include <string>

namespace brickvale {

// The ad network's SDK as the ad manager uses it. A phone port puts the real SDK behind this
// interface; LocalAdNetwork stands in for it everywhere else. Ad objects are named by ids the network
// hands out (0 is none); a callback names the object it is about, its sender.
//
// The calls are made on the main thread. The callbacks may come on any thread, as a real SDK's do,
// and the network may raise them until it is destroyed.
class IAdNetwork {
 public:
  // Sizes and positions of a banner, passed through unchanged.
  enum class BannerSize : int32_t {
    Normal = 0,
    MediumRectangle = 1,
    IABBanner = 2,
    Leaderboard = 3,
    SmartBanner = 4
  };
  enum class BannerPosition : int32_t {
    Top = 0,
    Bottom = 1,
    TopLeft = 2,
    TopRight = 3,
    BottomLeft = 4,
    BottomRight = 5,
    Center = 6
  };

  class Listener {
   public:
    virtual ~Listener() = default;
    virtual void OnAdLoaded(int64_t sender) = 0;
    virtual void OnAdFailedToLoad(int64_t sender, const std::string& message) = 0;
    virtual void OnAdOpening(int64_t sender) = 0;
    // Rewarded videos only.
    virtual void OnVideoStarted(int64_t sender) = 0;
    virtual void OnVideoRewarded(int64_t sender, const std::string& type, double amount) = 0;
    virtual void OnAdClosed(int64_t sender) = 0;
    virtual void OnAdLeftApplication(int64_t sender) = 0;
  };

  virtual ~IAdNetwork() = default;

  // Starts the SDK; the listener receives every callback from then on and must outlive the network.
  virtual void Initialize(const std::string& appId, Listener& listener) = 0;
  // The SDK's one shared rewarded-video object; 0 before Initialize.
  virtual int64_t RewardedVideo() = 0;
  // A new interstitial object for the unit, or a banner one.
  virtual int64_t CreateInterstitial(const std::string& unitId) = 0;
  virtual int64_t CreateBanner(const std::string& unitId, BannerSize size, BannerPosition position) = 0;
  // Starts loading an ad into the object. `testDeviceId` is empty for a normal request.
  virtual void Load(int64_t object, const std::string& unitId, const std::string& testDeviceId) = 0;
  virtual bool IsLoaded(int64_t object) const = 0;
  virtual void Show(int64_t object) = 0;
  virtual void Hide(int64_t object) = 0;
  virtual void Destroy(int64_t object) = 0;
  // The class name of the mediation adapter that filled the object; empty while unknown.
  virtual std::string MediationAdapterClassName(int64_t object) const = 0;
  // Once a frame on the main thread, for an SDK that runs on the game's frames; a phone's runs on its own.
  virtual void Update() {}
};

}  // namespace brickvale
