#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "platform/CriticalDamping.h"

namespace platform {
namespace {

constexpr float kFrame = 1.0f / 60.0f;

// Chases a fixed target 10 units away along x for `seconds` of 60 fps frames; fails if it ever
// passes the target or leaves the line.
Vector3 Chase(float seconds, float smoothTime, float maxSpeed) {
  Vector3 position{0.0f, 2.0f, 0.0f};
  const Vector3 target{10.0f, 2.0f, 0.0f};
  Vector3 velocity;
  for (int frame = 0; frame < static_cast<int>(std::lround(seconds / kFrame)); ++frame) {
    position = CriticalDamping::SmoothDamp(position, target, velocity, smoothTime, maxSpeed, kFrame);
    EXPECT_LE(position.x, target.x) << "passed the target at frame " << frame;
    EXPECT_FLOAT_EQ(position.y, target.y);
  }
  return position;
}

// A critically damped spring leaves (1 + 2t/T) e^(-2t/T) of the way after t: about 41% after one
// smoothing time, under 1% after three and a third.
TEST(CriticalDamping, SettlesOnTheTargetInAboutTheSmoothingTime) {
  EXPECT_NEAR(10.0f - Chase(0.3f, 0.3f, 1000.0f).x, 4.06f, 0.15f);
  EXPECT_LT(10.0f - Chase(1.0f, 0.3f, 1000.0f).x, 0.1f);
  EXPECT_NEAR(Chase(5.0f, 0.3f, 1000.0f).x, 10.0f, 1e-3f);
}

TEST(CriticalDamping, NeverMovesFasterThanTheMaximumSpeed) {
  const Vector3 reached = Chase(1.0f, 0.5f, 2.0f);
  EXPECT_GT(reached.x, 1.5f) << "it still moves";
  EXPECT_LE(reached.x, 2.0f + 1e-4f);
}

// Coming in fast, the next step would carry it past: it stops on the target instead.
TEST(CriticalDamping, ArrivesAndStopsRatherThanOvershoot) {
  Vector3 velocity{100.0f, 0.0f, 0.0f};
  const Vector3 next = CriticalDamping::SmoothDamp({}, {1.0f, 0.0f, 0.0f}, velocity, 0.3f, 1000.0f, 0.1f);
  EXPECT_EQ(next, (Vector3{1.0f, 0.0f, 0.0f}));
  EXPECT_EQ(velocity, Vector3{});
}

TEST(CriticalDamping, AStepWithoutTimeStaysPut) {
  for (float step : {0.0f, -kFrame, std::numeric_limits<float>::quiet_NaN()}) {
    Vector3 velocity{3.0f, 0.0f, 0.0f};
    EXPECT_EQ(CriticalDamping::SmoothDamp({1.0f, 2.0f, 3.0f}, {}, velocity, 0.3f, 100.0f, step),
              (Vector3{1.0f, 2.0f, 3.0f}))
        << step;
    EXPECT_EQ(velocity, (Vector3{3.0f, 0.0f, 0.0f})) << step;
  }
}

}  // namespace
}  // namespace platform
