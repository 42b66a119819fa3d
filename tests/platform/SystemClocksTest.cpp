/*
 * Checks RealSystemClocks against the machine and SettableSystemClocks against times worked out by
 * hand. The second test also replaces the clocks behind SystemClocks::Current() and puts the real
 * ones back at its end, so that later tests do not run on staged time.
 */
#include <gtest/gtest.h>

#include <ctime>
#include <filesystem>
#include <memory>

#include "platform/RealSystemClocks.h"
#include "platform/SettableSystemClocks.h"

namespace platform {
namespace {

TEST(SystemClocks, TheRealClocksReadTheMachine) {
  RealSystemClocks clocks;
  std::optional<double> first = clocks.BootTimeMilliseconds();
  ASSERT_TRUE(first) << "CLOCK_BOOTTIME exists on Linux";
  EXPECT_GT(*first, 0.0);
  EXPECT_GE(*clocks.BootTimeMilliseconds(), *first);
  // std::time drops the fraction of a second, so the two readings can differ by almost one second
  // even when taken together.
  EXPECT_NEAR(clocks.UtcNow().ToUnixSeconds(), static_cast<double>(std::time(nullptr)), 2.0);
  if (std::filesystem::exists(RealSystemClocks::kBootIdFile)) {
    EXPECT_EQ(clocks.BootId().size(), 36u) << "a UUID: " << clocks.BootId();
    EXPECT_EQ(clocks.BootId(), RealSystemClocks().BootId());
  }
}

TEST(SystemClocks, SettableClocksStageAnAbsenceAndARestart) {
  const DateTime noon = *DateTime::FromDateAndTime(2024, 3, 1, 12);
  auto owned = std::make_unique<SettableSystemClocks>(noon, 5'000'000.0, "boot-1");
  // Taken before the move, since owned is null afterwards; the reference is not used again after
  // Install(nullptr).
  SettableSystemClocks& clocks = *owned;
  SystemClocks::Install(std::move(owned));
  EXPECT_EQ(&SystemClocks::Current(), &clocks);
  clocks.Advance(90);
  EXPECT_EQ(clocks.UtcNow(), noon + TimeSpan(0, 0, 1, 30));
  EXPECT_EQ(*clocks.BootTimeMilliseconds(), 5'090'000.0);
  clocks.Restart("boot-2", 1000.0);
  EXPECT_EQ(clocks.BootId(), "boot-2");
  EXPECT_EQ(*clocks.BootTimeMilliseconds(), 1000.0);
  EXPECT_EQ(clocks.UtcNow(), noon + TimeSpan(0, 0, 1, 30)) << "the wall clock does not restart";
  SystemClocks::Install(nullptr);
  EXPECT_NE(dynamic_cast<RealSystemClocks*>(&SystemClocks::Current()), nullptr);
}

}  // namespace
}  // namespace platform
