#pragma once

#include <gtest/gtest.h>

#include <optional>

#include "platform/Engine.h"
#include "platform/headless/VirtualClock.h"

namespace testing_support {

// A running engine on a virtual clock: each Step moves the clock by an exact amount and runs one frame.
// The engine shuts down in TearDown, before the test's own members go, so hooks that run at shutdown
// can still use them.
class EngineFixture : public ::testing::Test {
 protected:
  void TearDown() override { _engine.reset(); }

  void Step(double seconds = 1.0 / 64.0) {
    clock.Advance(seconds);
    _engine->Step();
  }
  void StepFrames(int frames, double seconds = 1.0 / 64.0) {
    for (int i = 0; i < frames; ++i) Step(seconds);
  }

  platform::headless::VirtualClock clock;

 private:
  std::optional<platform::Engine> _engine{std::in_place, clock};

 protected:
  platform::Engine& engine = *_engine;
};

}  // namespace testing_support
