/*
 * Checks that a LogCapture records lines logged from several threads at once and none written
 * before it was created.
 */
#include <gtest/gtest.h>

#include <thread>
#include <vector>

#include "platform/Log.h"
#include "support/LogCapture.h"

namespace platform {
namespace {

TEST(Log, CaptureSeesLinesFromEveryThreadOnlyWhileAlive) {
  Log::Line("before");
  {
    testing_support::LogCapture capture;
    std::vector<std::thread> threads;
    for (int t = 0; t < 4; ++t) {
      threads.emplace_back([t] {
        for (int i = 0; i < 100; ++i) Log::Line("[T" + std::to_string(t) + "] line");
      });
    }
    // Joining before the checks makes the count exact: 4 threads of 100 lines give 400.
    for (auto& thread : threads) thread.join();
    EXPECT_EQ(capture.Lines().size(), 400u);
    EXPECT_TRUE(capture.Contains("[T3] line"));
    EXPECT_FALSE(capture.Contains("before"));
  }
}

}  // namespace
}  // namespace platform
