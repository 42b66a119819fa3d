/*
 * Simulates ads as small state machines driven by Update: a load takes an ad from Idle through
 * Loading to Loaded, or back to Idle on failure, and a show takes it through Showing to Shown.
 * Methods that change state put their callbacks in _outbox, and Update ends by passing these to
 * the worker thread and waiting for it. The ad state therefore needs no lock of its own; the mutex
 * covers only the hand-over.
 */
#include "services/ads/LocalAdNetwork.h"

#include <algorithm>
#include <utility>

namespace brickvale {

// The worker starts inside the initializer list, so _worker has to stay the last member declared:
// the mutex, conditions and queue it uses must exist first.
LocalAdNetwork::LocalAdNetwork(AdSettings settings, uint64_t failSeed, std::function<double()> clock)
    : _settings(std::move(settings)),
      _failures(failSeed),
      _clock(std::move(clock)),
      _worker([this] { WorkerLoop(); }) {
  _current = this;
}

LocalAdNetwork::~LocalAdNetwork() {
  {
    // Setting the flag under the lock keeps the worker from missing it between testing its
    // condition and going to sleep.
    std::lock_guard lock(_workerMutex);
    _workerStop = true;
  }
  _workerWake.notify_all();
  _worker.join();
  // A network created later may already have taken the place of this one.
  if (_current == this) _current = nullptr;
}

void LocalAdNetwork::Initialize(const std::string&, Listener& listener) {
  _listener = &listener;
  if (!_rewardedVideo) _rewardedVideo = Make(Kind::RewardedVideo);
}

int64_t LocalAdNetwork::CreateInterstitial(const std::string&) {
  return Make(Kind::Interstitial);
}

int64_t LocalAdNetwork::CreateBanner(const std::string&, BannerSize, BannerPosition) {
  return Make(Kind::Banner);
}

int64_t LocalAdNetwork::Make(Kind kind) {
  // Counting up before use makes the first id 1, which keeps 0 free to mean none. Ids are not
  // reused after Destroy.
  _ads.emplace(++_lastObject, Ad{kind});
  return _lastObject;
}

LocalAdNetwork::Ad* LocalAdNetwork::Find(int64_t object) {
  auto it = _ads.find(object);
  return it == _ads.end() ? nullptr : &it->second;
}

const LocalAdNetwork::Ad* LocalAdNetwork::Find(int64_t object) const {
  auto it = _ads.find(object);
  return it == _ads.end() ? nullptr : &it->second;
}

void LocalAdNetwork::Load(int64_t object, const std::string&, const std::string&) {
  Ad* ad = Find(object);
  // An ad on screen cannot take another load, as an SDK's would not.
  if (!ad || ad->state == State::Showing) return;
  // Loading again restarts the delay and decides the failure anew, even if an ad was already
  // loaded.
  ad->state = State::Loading;
  ad->loadDue = Now() + _settings.fillDelaySeconds;
  if (_nextLoadFails) {
    _nextLoadFails = false;
    ad->loadFails = true;
  } else {
    // The draw lies in [0, 1), so a rate of 0 never fails and a rate of 1 always does. A forced
    // failure uses up no draw.
    ad->loadFails = std::uniform_real_distribution<double>(0.0, 1.0)(_failures) < _settings.failRate;
  }
}

bool LocalAdNetwork::IsLoaded(int64_t object) const {
  const Ad* ad = Find(object);
  return ad && ad->state == State::Loaded;
}

void LocalAdNetwork::Show(int64_t object) {
  Ad* ad = Find(object);
  if (!ad) return;
  if (ad->kind == Kind::Banner) {
    ad->visible = true;
    return;
  }
  // A refused show posts nothing and leaves _nextVideo in place for the next video that does open.
  if (ad->state != State::Loaded || _video) return;
  ad->state = State::Showing;
  const bool rewarded = ad->kind == Kind::RewardedVideo;
  const double seconds = rewarded ? _settings.rewardedVideoSeconds : _settings.interstitialSeconds;
  _video = Video{object, rewarded, seconds, seconds, false};
  _playing = Playing{std::nullopt, Now()};
  _playing.outcome = std::exchange(_nextVideo, std::nullopt);
  Post([object](Listener& listener) { listener.OnAdOpening(object); });
  if (rewarded) Post([object](Listener& listener) { listener.OnVideoStarted(object); });
}

void LocalAdNetwork::Hide(int64_t object) {
  if (Ad* ad = Find(object)) ad->visible = false;
}

void LocalAdNetwork::Destroy(int64_t object) {
  // A video on screen goes with its object, and no OnAdClosed is posted for it.
  if (_video && _video->object == object) _video.reset();
  _ads.erase(object);
}

std::string LocalAdNetwork::MediationAdapterClassName(int64_t object) const {
  const Ad* ad = Find(object);
  return ad && (ad->state == State::Loaded || ad->state == State::Showing || ad->state == State::Shown)
             ? kAdapterName
             : "";
}

void LocalAdNetwork::SetNextOutcome(Outcome outcome) {
  if (outcome == Outcome::Fail) {
    _nextLoadFails = true;
  } else {
    _nextVideo = outcome;
  }
}

void LocalAdNetwork::CloseVideo() {
  if (!_video) return;
  // The id is copied because _video is reset before the callback is made. Shown is not Loaded, so
  // the object needs a new Load before it can be shown again.
  const int64_t object = _video->object;
  if (Ad* ad = Find(object)) ad->state = State::Shown;
  _video.reset();
  Post([object](Listener& listener) { listener.OnAdClosed(object); });
}

void LocalAdNetwork::Update() {
  const double now = Now();
  for (auto& [object, ad] : _ads) {
    if (ad.state != State::Loading || now < ad.loadDue) continue;
    // The callback runs later on the worker, so it takes a copy of the id, not a reference into
    // the map.
    const int64_t sender = object;
    if (ad.loadFails) {
      ad.state = State::Idle;
      Post([sender](Listener& listener) { listener.OnAdFailedToLoad(sender, kFailMessage); });
    } else {
      ad.state = State::Loaded;
      Post([sender](Listener& listener) { listener.OnAdLoaded(sender); });
    }
  }
  if (_video) {
    if (_playing.outcome == Outcome::Close) {
      CloseVideo();
    } else {
      // A video decided beforehand to be watched to the end skips its countdown.
      const double played = _playing.outcome == Outcome::Finish ? _video->seconds : now - _playing.started;
      // With 6 seconds of video started at 10.0, a clock of 12.5 leaves 3.5.
      _video->secondsLeft = std::max(0.0, _video->seconds - played);
      if (_video->secondsLeft <= 0.0 && !_video->finished) {
        // The time left stays at 0 until the ad is closed, so this flag is what limits the reward
        // to one.
        _video->finished = true;
        const int64_t sender = _video->object;
        if (_video->rewarded)
          Post([sender](Listener& listener) { listener.OnVideoRewarded(sender, kRewardType, 1.0); });
        // Comes after the reward is posted, so the listener hears of the reward before the close.
        if (_playing.outcome == Outcome::Finish) CloseVideo();
      }
    }
  }
  Deliver();
}

void LocalAdNetwork::Post(std::function<void(Listener&)> callback) {
  _outbox.push_back(std::move(callback));
}

void LocalAdNetwork::Deliver() {
  if (_outbox.empty() || !_listener) return;
  std::unique_lock lock(_workerMutex);
  for (auto& callback : _outbox) _workerQueue.push_back(std::move(callback));
  _outbox.clear();
  _workerWake.notify_one();
  // The queue is already empty while the last callback runs, hence the busy flag. The main thread
  // blocks here, so a callback that waits for the main thread would deadlock.
  _workerDone.wait(lock, [this] { return _workerQueue.empty() && !_workerBusy; });
}

void LocalAdNetwork::WorkerLoop() {
  std::unique_lock lock(_workerMutex);
  for (;;) {
    _workerWake.wait(lock, [this] { return _workerStop || !_workerQueue.empty(); });
    // An empty queue here means stop was requested; callbacks still queued are run first.
    if (_workerQueue.empty()) return;
    std::function<void(Listener&)> callback = std::move(_workerQueue.front());
    _workerQueue.pop_front();
    _workerBusy = true;
    Listener* listener = _listener;
    // Callbacks run without the lock, one at a time and in the order posted.
    lock.unlock();
    callback(*listener);
    lock.lock();
    _workerBusy = false;
    if (_workerQueue.empty()) _workerDone.notify_all();
  }
}

}  // namespace brickvale
