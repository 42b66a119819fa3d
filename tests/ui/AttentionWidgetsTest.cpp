/*
 * Checks the timing of two decorative animations: a button picture that wobbles and then blinks
 * after a random wait, and a sunburst that turns steadily. The tests step time frame by frame and
 * read only the visible result, the rotation and the picture's alpha. The button animation is
 * built disabled, because enabling it is what starts its wait; a test can seed the generator or
 * set the wait limits first. Disabling it must leave the picture upright and opaque.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>

#include "platform/Random.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "ui/UiFixture.h"
#include "ui/panels/ButtonAnimation.h"
#include "ui/panels/SunburstAnimation.h"

namespace brickvale::testing {
namespace {

// A button's picture with the attention animation, disabled until a test enables it, and a sunburst.
class AttentionWidgets : public UiFixture {
 protected:
  void Build() override {
    platform::ui::Canvas& canvas = platform::ui::UiBuilder::CreateCanvas("Canvas");
    icon = &platform::ui::UiBuilder::CreateImage(canvas.gameObject(), "Icon", {0.5f, 0.5f}, {},
                                                 {120.0f, 120.0f}, platform::Color{1, 1, 1, 1}, "Gold");
    animation = &icon->gameObject().AddComponent<ButtonAnimation>();
    animation->_icon = *icon;
    animation->SetEnabled(false);
    sunburst = &platform::ui::UiBuilder::CreateRect(canvas.gameObject(), "Rays")
                    .gameObject()
                    .AddComponent<SunburstAnimation>();
  }

  // Where the picture's right-hand direction points now: (1, 0) while it stands upright.
  static platform::Vector3 Right(const platform::Component& component) {
    return component.transform().LocalRotation() * platform::Vector3{1.0f, 0.0f, 0.0f};
  }
  // The y of a turned unit vector is the sine of the angle, so 1e-4 counts anything above about
  // 0.006 degrees as a tilt and ignores rounding noise.
  bool Tilted() const { return std::abs(Right(*animation).y) > 1e-4f; }
  // Enables the animation and steps until the picture first tilts; the seconds that took.
  double SecondsToFirstWobble(double limit) {
    animation->SetEnabled(true);
    for (double waited = 0.0; waited < limit; waited += kFrame) {
      Step(kFrame);
      // The time is counted before the current step, so the result is one frame short of the time
      // stepped; the callers' tolerances allow for that. If no tilt is seen the limit comes back,
      // which lies outside the range they accept. The animation stays enabled either way.
      if (Tilted()) return waited;
    }
    return limit;
  }

  platform::ui::Image* icon = nullptr;
  ButtonAnimation* animation = nullptr;
  SunburstAnimation* sunburst = nullptr;
};

TEST_F(AttentionWidgets, WithDefaultWaitsTheFirstWobbleComesTwentyToThirtySecondsAfterEnabling) {
  Load();
  double earliest = 1e9;
  double latest = 0.0;
  for (uint64_t seed = 1; seed <= 12; ++seed) {
    SCOPED_TRACE(seed);
    // Seeded before the animation is enabled, so that each round draws the same wait on every run
    // of the test.
    platform::Random::InitState(seed);
    const double seconds = SecondsToFirstWobble(40.0);
    EXPECT_GE(seconds, 20.0 - kFrame);
    EXPECT_LE(seconds, 30.0 + kFrame);
    earliest = std::min(earliest, seconds);
    latest = std::max(latest, seconds);
    animation->SetEnabled(false);
    EXPECT_FALSE(Tilted()) << "a disable mid-wobble leaves the picture upright";
  }
  EXPECT_GT(latest - earliest, 2.0) << "the wait is drawn, not fixed";
}

TEST_F(AttentionWidgets, SetWaitsAreKeptAndTheIconBlinksThreeTimesAfterTheWobble) {
  Load();
  // Equal limits leave the draw a single possible value, which makes the wait exactly predictable.
  animation->_minWait = 5.0f;
  animation->_maxWait = 5.0f;
  EXPECT_NEAR(SecondsToFirstWobble(10.0), 5.0, 2 * kFrame);
  // The wobble (2 s), a pause of 1 to 2 s, then three blinks of 0.2 s each.
  int blinks = 0;
  bool faded = false;
  // Counted from the first tilt: 2 s of wobble, at most 2 s of pause and 0.6 s of blinks, with 0.1
  // s to spare, 4.7 s in all.
  for (double waited = 0.0; waited < ButtonAnimation::time + 2.0 + 0.7; waited += kFrame) {
    Step(kFrame);
    const bool transparent = icon->color().a < 0.05f;
    // Counts only the change from visible to transparent, since one blink can stay below the
    // threshold for several frames.
    if (transparent && !faded) ++blinks;
    faded = transparent;
  }
  EXPECT_EQ(blinks, 3);
  EXPECT_FALSE(Tilted()) << "the wobble settles where it started";
  EXPECT_FLOAT_EQ(icon->color().a, 1.0f);

  // Cut short in the middle of a blink, the picture is left opaque.
  animation->SetEnabled(false);
  animation->SetEnabled(true);
  // Reaches the earliest moment a blink can begin, 5 + 2 + 1 = 8 s after enabling; the loop below
  // then goes on frame by frame, because the pause may last up to a second longer.
  StepSeconds(5.0 + ButtonAnimation::time + 1.0);
  for (int frame = 0; frame < 200 && icon->color().a > 0.5f; ++frame) Step(kFrame);
  ASSERT_LT(icon->color().a, 0.5f) << "no blink came";
  animation->SetEnabled(false);
  EXPECT_FLOAT_EQ(icon->color().a, 1.0f);
}

TEST_F(AttentionWidgets, TheSunburstTurnsAQuarterClockwiseEveryTwoSeconds) {
  Load();
  const platform::Vector3 before = Right(*sunburst);
  StepSeconds(2.0);
  const platform::Vector3 after = Right(*sunburst);
  // Counter-clockwise angles are positive, so a clockwise quarter turn reads as -90, for example
  // from 0 to -90.
  const double degrees =
      std::atan2(after.y, after.x) * 180.0 / M_PI - std::atan2(before.y, before.x) * 180.0 / M_PI;
  EXPECT_NEAR(degrees, -90.0, 0.01);
}

}  // namespace
}  // namespace brickvale::testing
