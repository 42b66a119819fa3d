#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <latch>
#include <string>
#include <thread>
#include <vector>

#include "services/ads/AdManagerFixture.h"

namespace brickvale::testing {
namespace {

// The SDK's callbacks from four threads at once, against a main thread that keeps running frames:
// every callback is handled exactly once, and only ever on the main thread.
class AdManagerThreads : public AdManagerFixture {};

TEST_F(AdManagerThreads, CallbacksFromFourThreadsAreHandledOnceEachOnTheMainThread) {
  constexpr int kThreads = 4;
  constexpr int kPerThread = 100;
  const std::thread::id mainThread = std::this_thread::get_id();
  std::atomic<bool> offMainThread{false};
  int loaded = 0;
  int failed = 0;
  ads->OnRewardBasedVideoAdLoaded.Add([&](const std::any&, const tessel::SyncEventArgs&) {
    if (std::this_thread::get_id() != mainThread) offMainThread = true;
    ++loaded;
  });
  ads->OnRewardBasedVideoAdFailed.Add([&](const std::any&, const tessel::SyncEventArgs&) {
    if (std::this_thread::get_id() != mainThread) offMainThread = true;
    ++failed;
  });
  IAdNetwork::Listener& listener = *sdk->listener;
  const int64_t video = sdk->rewarded;
  std::latch start(kThreads + 1);
  std::atomic<int> done{0};
  std::vector<std::thread> threads;
  for (int t = 0; t < kThreads; ++t) {
    threads.emplace_back([&, t] {
      start.arrive_and_wait();
      for (int i = 0; i < kPerThread; ++i) {
        if ((i + t) % 2 == 0) {
          listener.OnAdLoaded(video);
        } else {
          listener.OnAdFailedToLoad(video, "No Fill");
        }
        // Callbacks from unknown senders are dropped on the main thread.
        listener.OnAdClosed(123456);
      }
      ++done;
    });
  }
  start.arrive_and_wait();
  // Frames run until every callback has been handed in and handled; a lost one shows as a shortfall.
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
  while ((done < kThreads || ads->CallbacksWaiting() > 0) && std::chrono::steady_clock::now() < deadline)
    Step();
  for (std::thread& thread : threads) thread.join();
  EXPECT_EQ(ads->CallbacksWaiting(), 0);
  EXPECT_FALSE(offMainThread);
  EXPECT_EQ(loaded + failed, kThreads * kPerThread);
  EXPECT_EQ(ads->rewardBasedVideoAdLoadedCount(), loaded);
  EXPECT_EQ(ads->rewardBasedVideoAdFailedCount(), failed);
}

}  // namespace
}  // namespace brickvale::testing
