/*
 * Checks the easing function Evaluate in three ways: against a table of known points, at and
 * beyond the ends of each curve, and by searching one curve for its lowest value. The table pins
 * the shape of the curves, while the loop over the enum checks the rules they share. Tweens rest
 * on those rules, since an exact 1 at the end lets a tween land exactly on its target.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>

#include "platform/tween/Ease.h"

namespace platform {
namespace {

struct EasePoint {
  Ease ease;
  float t;
  float expected;
};

// Values worked out by hand from each curve's formula.
constexpr EasePoint kPoints[] = {
    {Ease::Linear, 0.3f, 0.3f},
    {Ease::InQuad, 0.5f, 0.25f},
    {Ease::OutQuad, 0.5f, 0.75f},
    {Ease::InOutQuad, 0.25f, 0.125f},
    {Ease::InOutQuad, 0.75f, 0.875f},
    {Ease::InCubic, 0.5f, 0.125f},
    {Ease::OutCubic, 0.5f, 0.875f},
    {Ease::InOutCubic, 0.25f, 0.0625f},
    {Ease::InQuart, 0.5f, 0.0625f},
    {Ease::OutQuart, 0.5f, 0.9375f},
    {Ease::InOutQuart, 0.75f, 0.96875f},
    {Ease::InQuint, 0.5f, 0.03125f},
    {Ease::OutQuint, 0.5f, 0.96875f},
    {Ease::InOutQuint, 0.25f, 0.015625f},
    {Ease::InSine, 0.5f, 0.2928932f},
    {Ease::OutSine, 0.5f, 0.7071068f},
    {Ease::InOutSine, 0.25f, 0.1464466f},
    {Ease::InExpo, 0.5f, 0.03125f},
    {Ease::OutExpo, 0.5f, 0.96875f},
    {Ease::InOutExpo, 0.25f, 0.015625f},
    {Ease::InCirc, 0.5f, 0.1339746f},
    {Ease::OutCirc, 0.5f, 0.8660254f},
    {Ease::InOutCirc, 0.25f, 0.0669873f},
    // 1.70158: the back curves dip (or overshoot) by about 10 %.
    {Ease::InBack, 0.5f, -0.0876975f},
    {Ease::OutBack, 0.5f, 1.0876975f},
    {Ease::InOutBack, 0.25f, -0.0996818f},
    {Ease::OutBounce, 0.25f, 0.47265625f},
    {Ease::OutBounce, 0.5f, 0.765625f},
    {Ease::OutBounce, 1.0f / 2.75f, 1.0f},
    {Ease::OutBounce, 0.9f, 0.988125f},
    {Ease::InBounce, 0.5f, 0.234375f},
    {Ease::InOutBounce, 0.25f, 0.1171875f},
    {Ease::OutElastic, 0.5f, 1.015625f},
    {Ease::InElastic, 0.5f, -0.015625f},
};

TEST(Ease, CurvesHitKnownValues) {
  for (const EasePoint& point : kPoints) {
    // The tolerance leaves room for float rounding in the curves and in the decimals of the table.
    EXPECT_NEAR(Evaluate(point.ease, point.t), point.expected, 2e-5f)
        << "ease " << static_cast<int>(point.ease) << " at " << point.t;
  }
}

TEST(Ease, EveryCurveStartsAtZeroEndsAtOneAndClampsItsInput) {
  const float nan = std::numeric_limits<float>::quiet_NaN();
  // Relies on Linear being the first enumerator, InOutBounce the last and the values between
  // having no gaps. A curve added after InOutBounce would not be covered.
  for (int i = static_cast<int>(Ease::Linear); i <= static_cast<int>(Ease::InOutBounce); ++i) {
    const auto ease = static_cast<Ease>(i);
    EXPECT_EQ(Evaluate(ease, 0.0f), 0.0f) << i;
    EXPECT_EQ(Evaluate(ease, 1.0f), 1.0f) << i;
    EXPECT_EQ(Evaluate(ease, -0.5f), 0.0f) << i;
    EXPECT_EQ(Evaluate(ease, 3.0f), 1.0f) << i;
    // NaN fails every ordered comparison, so a plain range check could let it through; it must
    // count as the start.
    EXPECT_EQ(Evaluate(ease, nan), 0.0f) << i;
    // Just inside the ends the curves are continuous with them (no jump from a special case).
    EXPECT_NEAR(Evaluate(ease, 1e-6f), 0.0f, 0.01f) << i;
    // The margin has to be this wide because some curves are steep at an end: a circular one moves
    // by about sqrt(2e-6) = 0.0014 here.
    EXPECT_NEAR(Evaluate(ease, 1.0f - 1e-6f), 1.0f, 0.01f) << i;
  }
}

TEST(Ease, BackDipsAboutTenPercentBeforeRising) {
  float lowest = 0.0f;
  for (int i = 1; i < 1000; ++i)
    lowest = std::min(lowest, Evaluate(Ease::InBack, static_cast<float>(i) / 1000.0f));
  // The minimum lies near t = 0.42, and steps of 0.001 come close enough to it for this tolerance.
  EXPECT_NEAR(lowest, -0.1000f, 2e-4f);
}

}  // namespace
}  // namespace platform
