#pragma once

#include <functional>
#include <memory>
#include <string>

namespace brickvale {

// The game's view of the advertisement service: whether an ad is ready, and showing one with a
// completion callback. The application service installs its implementation at start-up; game code
// reaches it through Current() and copes with there being none (no ad is ever ready then).
//
// The completion contract: when a show returns true its callback runs exactly once, on the main thread,
// after the ad has closed. A rewarded video reports `reward` "reward" and `value` 1 when the player
// watched it to the end, otherwise an empty `reward` and 0; callers take a non-empty reward as success.
// When a show returns false no callback ever comes.
class IAdvertisementService {
 public:
  using RewardedCompleted = std::function<void(int index, const std::string& reward, float value)>;
  using InterstitialCompleted = std::function<void(int index)>;

  virtual ~IAdvertisementService() = default;

  virtual bool isRewardvideoAdReady() const = 0;
  virtual bool isInterstitialAdReady() const = 0;
  // `index` is handed back to the callback; every caller in the game passes 0.
  virtual bool showRewardvideoAd(int index, RewardedCompleted handle) = 0;
  virtual bool showInterstitialAd(int index, InterstitialCompleted handle) = 0;

  // The installed service, or nullptr. Main thread only.
  static IAdvertisementService* Current() { return Slot().get(); }
  // Replaces the installed service (nullptr removes it) and returns the one it replaces.
  static std::unique_ptr<IAdvertisementService> Install(std::unique_ptr<IAdvertisementService> service) {
    std::swap(Slot(), service);
    return service;
  }

 private:
  static std::unique_ptr<IAdvertisementService>& Slot() {
    static std::unique_ptr<IAdvertisementService> installed;
    return installed;
  }
};

}  // namespace brickvale
