/*
 * Runs the local ad network on a clock the test moves by hand, with the fixture itself as the
 * listener that records the callbacks. Moving the clock does nothing alone: a load, a show or a
 * close takes effect at the next Update, so each step is followed by one. The record is read
 * straight after Update, so the tests rely on the callbacks having arrived by the time it returns.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "services/ads/AdSettings.h"
#include "services/ads/LocalAdNetwork.h"

namespace brickvale::testing {
namespace {

// The local network: its loads answer after the fill delay, on a thread of its own; a video counts
// down, grants its reward at the end and closes when the player closes it.
class LocalNetworkRun : public ::testing::Test, public IAdNetwork::Listener {
 protected:
  // The network's clock, moved by the test.
  void Step(double seconds) { now += seconds; }
  // Reads `now` through the fixture at each call, so a network already made sees later steps. The
  // fixture must outlive that network.
  std::function<double()> Clock() {
    return [this] { return now; };
  }
  void OnAdLoaded(int64_t) override { Record("loaded"); }
  void OnAdFailedToLoad(int64_t, const std::string& message) override { Record("failed " + message); }
  void OnAdOpening(int64_t) override { Record("opening"); }
  void OnVideoStarted(int64_t) override { Record("started"); }
  void OnVideoRewarded(int64_t, const std::string& type, double) override { Record("rewarded " + type); }
  void OnAdClosed(int64_t) override { Record("closed"); }
  void OnAdLeftApplication(int64_t) override { Record("left"); }

  // Called on the network's thread while the test reads from its own, hence the lock. The flag is
  // never reset, so one callback on the wrong thread is enough to show.
  void Record(std::string what) {
    std::lock_guard lock(mutex);
    if (std::this_thread::get_id() == mainThread) onMainThread = true;
    calls.push_back(std::move(what));
  }
  // Returns a copy made under the lock, so the caller can compare it while callbacks still arrive.
  std::vector<std::string> Calls() {
    std::lock_guard lock(mutex);
    return calls;
  }

  std::mutex mutex;
  std::vector<std::string> calls;
  bool onMainThread = false;
  const std::thread::id mainThread = std::this_thread::get_id();
  double now = 0.0;
};

TEST_F(LocalNetworkRun, FillsAfterTheDelayAndPlaysAVideoToItsEnd) {
  AdSettings settings;
  settings.fillDelaySeconds = 2.0;
  settings.failRate = 0.0;
  settings.rewardedVideoSeconds = 6.0;
  LocalAdNetwork network(settings, 1, Clock());
  network.Initialize("app", *this);
  const int64_t video = network.RewardedVideo();
  network.Load(video, "unit", "");
  Step(1.0);
  network.Update();
  EXPECT_TRUE(Calls().empty()) << "a second in";
  EXPECT_FALSE(network.IsLoaded(video));
  // 1.0 and 1.5 make 2.5 seconds, past the fill delay of 2.0.
  Step(1.5);
  network.Update();
  EXPECT_EQ(Calls(), (std::vector<std::string>{"loaded"}));
  ASSERT_TRUE(network.IsLoaded(video));
  network.Show(video);
  network.Update();
  ASSERT_TRUE(network.Showing().has_value());
  Step(3.0);
  network.Update();
  EXPECT_DOUBLE_EQ(network.Showing()->secondsLeft, 3.0);
  // Loaded, opening and started; the reward waits for the end of the countdown.
  EXPECT_EQ(Calls().size(), 3u) << "no reward half way";
  // 6.5 seconds in all, past the video's 6. It is finished but stays on screen until CloseVideo.
  Step(3.5);
  network.Update();
  EXPECT_TRUE(network.Showing()->finished);
  network.CloseVideo();
  network.Update();
  EXPECT_EQ(Calls(), (std::vector<std::string>{"loaded", "opening", "started", "rewarded reward", "closed"}));
  EXPECT_FALSE(network.Showing().has_value());
  EXPECT_FALSE(onMainThread) << "callbacks come on the network's own thread";
}

TEST_F(LocalNetworkRun, FailsAtItsSeededRateAndWhenToldTo) {
  AdSettings settings;
  settings.fillDelaySeconds = 0.0;
  settings.failRate = 0.5;
  // Makes a new network for each call, so the seed is all that differs between runs. With no fill
  // delay, a single Update settles each load.
  auto failures = [&](uint64_t seed) {
    LocalAdNetwork network(settings, seed, Clock());
    network.Initialize("app", *this);
    std::string pattern;
    for (int i = 0; i < 40; ++i) {
      const int64_t ad = network.CreateInterstitial("unit");
      network.Load(ad, "unit", "");
      network.Update();
      pattern += network.IsLoaded(ad) ? '.' : 'x';
    }
    return pattern;
  };
  const std::string first = failures(7);
  EXPECT_EQ(failures(7), first) << "the same seed fails the same loads";
  const auto failed = std::count(first.begin(), first.end(), 'x');
  // At a rate of 0.5 about 20 of 40 loads should fail; accepting 9 to 31 leaves wide room for an
  // uneven seed.
  EXPECT_GT(failed, 8);
  EXPECT_LT(failed, 32);

  settings.failRate = 0.0;
  LocalAdNetwork network(settings, 1, Clock());
  network.Initialize("app", *this);
  // The outcomes are set up in advance and used in order: Fail is spent on the first load, and
  // Close waits for the show.
  network.SetNextOutcome(LocalAdNetwork::Outcome::Fail);
  network.SetNextOutcome(LocalAdNetwork::Outcome::Close);
  const int64_t video = network.RewardedVideo();
  network.Load(video, "unit", "");
  network.Update();
  EXPECT_FALSE(network.IsLoaded(video));
  network.Load(video, "unit", "");
  network.Update();
  ASSERT_TRUE(network.IsLoaded(video)) << "a failure decided beforehand fails one load";
  network.Show(video);
  network.Update();
  EXPECT_FALSE(network.Showing().has_value()) << "closed as soon as it opened";
  const std::vector<std::string> calls = Calls();
  // Only the last four are compared, because the record also holds the 80 loads made by the two
  // seeded runs. No reward stands between started and closed.
  EXPECT_EQ(std::vector<std::string>(calls.end() - 4, calls.end()),
            (std::vector<std::string>{"loaded", "opening", "started", "closed"}));
}

}  // namespace
}  // namespace brickvale::testing
