#pragma once

#include <condition_variable>
#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <mutex>
#include <optional>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "services/ads/AdSettings.h"
#include "services/ads/IAdNetwork.h"

namespace brickvale {

// The ad network of every build without a phone SDK. A load answers after the settings' fill delay
// and fails with "No Fill" at the settings' rate (seeded, so a run repeats). A shown ad is a
// full-screen "video" with a countdown (ui/ads/AdVideoScreen draws it): a rewarded video grants its
// reward when the countdown ends, and the player closes it, early or after the end. What the next
// video does can also be decided beforehand (SetNextOutcome, the scenario command `ad`).
//
// Its callbacks come on a worker thread of its own, as an SDK's do. The network runs on the clock it
// is given: Update, once a frame on the main thread, hands the callbacks that have come due to the worker
// and returns once the worker has raised them, so a run stays repeatable frame for frame.
class LocalAdNetwork : public IAdNetwork {
 public:
  enum class Outcome { Finish, Close, Fail };
  static constexpr const char* kAdapterName = "LocalAdNetwork";
  static constexpr const char* kRewardType = "reward";
  static constexpr const char* kFailMessage = "No Fill";

  // The ad on screen.
  struct Video {
    int64_t object = 0;
    bool rewarded = false;
    double seconds = 0.0;      // how long it plays
    double secondsLeft = 0.0;  // until it ends; 0 once it has
    bool finished = false;
  };

  // `clock` reads the seconds the delays and videos run on (the game's real time since start).
  LocalAdNetwork(AdSettings settings, uint64_t failSeed, std::function<double()> clock);
  ~LocalAdNetwork() override;
  LocalAdNetwork(const LocalAdNetwork&) = delete;
  LocalAdNetwork& operator=(const LocalAdNetwork&) = delete;

  void Initialize(const std::string& appId, Listener& listener) override;
  int64_t RewardedVideo() override { return _rewardedVideo; }
  int64_t CreateInterstitial(const std::string& unitId) override;
  int64_t CreateBanner(const std::string& unitId, BannerSize size, BannerPosition position) override;
  void Load(int64_t object, const std::string& unitId, const std::string& testDeviceId) override;
  bool IsLoaded(int64_t object) const override;
  void Show(int64_t object) override;
  void Hide(int64_t object) override;
  void Destroy(int64_t object) override;
  std::string MediationAdapterClassName(int64_t object) const override;

  // Main thread, once a frame: answers the loads whose delay is over and runs the video's clock.
  void Update() override;

  // Finish: the next video is watched to the end at once (no countdown) and closes itself; Close: the
  // player closes it as soon as it opens; Fail: the next load fails with "No Fill". Each applies once;
  // a failing load and the next video's end can be set side by side.
  void SetNextOutcome(Outcome outcome);
  // The player closes the ad on screen; nothing without one.
  void CloseVideo();
  const std::optional<Video>& Showing() const { return _video; }

  // The network in use, for the screen that draws its videos; nullptr when none runs. Main thread.
  static LocalAdNetwork* Current() { return _current; }

 private:
  enum class State { Idle, Loading, Loaded, Showing, Shown };
  enum class Kind { RewardedVideo, Interstitial, Banner };
  struct Ad {
    Kind kind;
    State state = State::Idle;
    double loadDue = 0.0;
    bool loadFails = false;
    bool visible = false;
  };
  struct Playing {
    std::optional<Outcome> outcome;
    double started = 0.0;
  };

  int64_t Make(Kind kind);
  Ad* Find(int64_t object);
  const Ad* Find(int64_t object) const;
  void Post(std::function<void(Listener&)> callback);
  void Deliver();
  void WorkerLoop();
  double Now() const { return _clock(); }

  AdSettings _settings;
  std::mt19937_64 _failures;
  std::function<double()> _clock;
  Listener* _listener = nullptr;
  int64_t _rewardedVideo = 0;
  int64_t _lastObject = 0;
  std::map<int64_t, Ad> _ads;
  std::optional<Outcome> _nextVideo;  // Finish or Close
  bool _nextLoadFails = false;
  std::optional<Video> _video;
  Playing _playing;
  // Callbacks made this frame, handed to the worker by Deliver.
  std::vector<std::function<void(Listener&)>> _outbox;

  std::mutex _workerMutex;
  std::condition_variable _workerWake;
  std::condition_variable _workerDone;
  std::deque<std::function<void(Listener&)>> _workerQueue;  // guarded by _workerMutex
  bool _workerBusy = false;                                 // guarded by _workerMutex
  bool _workerStop = false;                                 // guarded by _workerMutex
  std::thread _worker;

  static inline LocalAdNetwork* _current = nullptr;
};

}  // namespace brickvale
