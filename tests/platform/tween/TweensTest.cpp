/*
 * Drives tweens through the real engine loop and checks positions, callbacks and lifetimes after
 * each step. A Tweens call makes a tween on a target, chained setters adjust it, and later Step or
 * StepFrames calls advance it; nothing moves at the moment of creation. The returned Tween is a
 * handle for asking whether it still runs and for killing it, and KillAll does the same by target.
 * Most tests use linear easing and quarter-second frames, so that the expected values can be
 * compared exactly.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/Time.h"
#include "platform/render/Camera.h"
#include "platform/tween/Tweens.h"
#include "support/EngineFixture.h"

namespace platform {
namespace {

// An empty component that gives a tween a target other than a transform or a camera.
struct Host : Component {};

// Steps of a quarter second add up exactly, so the values below are exact too.
constexpr double kQuarter = 0.25;

// The members are initialised after the base fixture is constructed and before the test body runs.
// `object` must stay declared ahead of `transform`, which is taken from it.
class TweensTest : public testing_support::EngineFixture {
 protected:
  GameObject& object = GameObject::Create("mover");
  Transform& transform = object.transform();

  // x after each of `frames` quarter-second steps.
  std::vector<float> XTrace(int frames) {
    // Samples are taken after each step, so the starting value is not in the trace.
    std::vector<float> trace;
    for (int i = 0; i < frames; ++i) {
      Step(kQuarter);
      trace.push_back(transform.Position().x);
    }
    return trace;
  }
};

TEST_F(TweensTest, MoveFollowsItsEaseAndLandsExactlyOnTheEnd) {
  int completions = 0;
  Tween tween =
      Tweens::Move(transform, {4, 2, 0}, 1.0f).SetEase(Ease::Linear).OnComplete([&] { ++completions; });
  EXPECT_EQ(XTrace(4), (std::vector<float>{1, 2, 3, 4}));
  EXPECT_EQ(transform.Position(), (Vector3{4, 2, 0}));
  EXPECT_EQ(completions, 1);
  EXPECT_FALSE(tween.IsActive());
  // Further frames show that a finished tween does not complete a second time.
  StepFrames(3, kQuarter);
  EXPECT_EQ(completions, 1);

  // The default curve is OutQuad: three quarters of the way at half time.
  transform.SetPosition({});
  Tweens::MoveX(transform, 8.0f, 1.0f);
  StepFrames(2, kQuarter);
  // OutQuad gives 0.75 at half time, and 0.75 * 8 = 6.
  EXPECT_FLOAT_EQ(transform.Position().x, 6.0f);
  EXPECT_EQ(transform.Position().y, 0.0f);
}

TEST_F(TweensTest, OneAxisAndLocalFormsLeaveTheRestAlone) {
  // The parent sits at x = 10 and turns while the child's tweens run, so a mix-up of local and
  // world values would show in the child's results.
  GameObject& child = object.CreateChild("child");
  transform.SetPosition({10, 0, 0});
  child.transform().SetLocalPosition({1, 2, 3});
  Tweens::LocalMoveY(child.transform(), 5.0f, 0.5f);
  Tweens::Scale(child.transform(), 3.0f, 0.5f);
  Tweens::Rotate(transform, {0, 90, 0}, 0.5f);
  StepFrames(2, kQuarter);
  EXPECT_EQ(child.transform().LocalPosition(), (Vector3{1, 5, 3}));
  EXPECT_EQ(child.transform().LocalScale(), (Vector3{3, 3, 3}));
  const Quaternion expected = Quaternion::Euler(0, 90, 0);
  const Quaternion rotation = transform.Rotation();
  // q and -q are the same rotation, so the absolute dot product is compared with 1 instead of the
  // components with each other.
  EXPECT_NEAR(std::abs(rotation.x * expected.x + rotation.y * expected.y + rotation.z * expected.z +
                       rotation.w * expected.w),
              1.0f, 1e-5f);
}

TEST_F(TweensTest, StartValuesAreReadWhenTheDelayIsOver) {
  Tweens::MoveX(transform, 10.0f, 1.0f).SetEase(Ease::Linear).SetDelay(0.5f);
  Step(kQuarter);
  EXPECT_EQ(transform.Position().x, 0.0f);
  transform.SetPosition({2, 0, 0});
  Step(kQuarter);  // the delay ends exactly here: the tween starts from 2
  EXPECT_EQ(transform.Position().x, 2.0f);
  Step(kQuarter);
  // 2 + (10 - 2) * 0.25 = 4. A start value read at creation would have given 2.5.
  EXPECT_EQ(transform.Position().x, 4.0f);
}

TEST_F(TweensTest, ATweenMadeInAFrameTakesItsFirstStepInTheNext) {
  struct Starter : Component {
    void Update() override {
      // Update runs every frame; without the flag a new tween would be made each time.
      if (started) return;
      started = true;
      Tweens::MoveX(transform(), 1.0f, 1.0f).SetEase(Ease::Linear);
    }
    bool started = false;
  };
  object.AddComponent<Starter>();
  Step(kQuarter);  // Start, then the Update that makes the tween
  // Had the tween stepped in the frame that made it, x would already be 0.25.
  EXPECT_EQ(transform.Position().x, 0.0f);
  Step(kQuarter);
  EXPECT_EQ(transform.Position().x, 0.25f);
}

// One row of the loop test: `trace` holds x after each of nine quarter-second steps, with four
// steps to a loop.
struct LoopCase {
  LoopType type;
  int count;
  std::vector<float> trace;
};

TEST_F(TweensTest, LoopsRestartGoBackOrCarryOn) {
  // Where one Restart loop meets the next, the sample shows the new loop's start, 0, and only the
  // last loop rests on 4. Two Yoyo loops end back at 0. Incremental starts its second loop where
  // the first ended and so reaches 8.
  const LoopCase cases[] = {
      {LoopType::Restart, 2, {1, 2, 3, 0, 1, 2, 3, 4, 4}},
      {LoopType::Yoyo, 2, {1, 2, 3, 4, 3, 2, 1, 0, 0}},
      {LoopType::Yoyo, 3, {1, 2, 3, 4, 3, 2, 1, 0, 1}},
      {LoopType::Incremental, 2, {1, 2, 3, 4, 5, 6, 7, 8, 8}},
  };
  for (const LoopCase& loop : cases) {
    transform.SetPosition({});
    int completions = 0;
    Tweens::MoveX(transform, 4.0f, 1.0f)
        .SetEase(Ease::Linear)
        .SetLoops(loop.count, loop.type)
        .OnComplete([&] { ++completions; });
    EXPECT_EQ(XTrace(9), loop.trace) << static_cast<int>(loop.type) << " x" << loop.count;
    // Nine steps are 2.25 loops, so the row with three loops is still running and must not have
    // completed.
    EXPECT_EQ(completions, loop.count == 3 ? 0 : 1);
    // Ends the unfinished tween of the three-loop row, which would otherwise go on moving the
    // transform during the next row.
    Tweens::KillAll(object);
  }
}

TEST_F(TweensTest, EndlessLoopsRunUntilKilledAndCompleteAtTheEndOfTheirLoop) {
  int completions = 0;
  Tween tween =
      Tweens::MoveX(transform, 4.0f, 1.0f).SetEase(Ease::Linear).SetLoops(-1, LoopType::Yoyo).OnComplete([&] {
        ++completions;
      });
  StepFrames(41, kQuarter);  // ten loops and a quarter: going out again
  EXPECT_TRUE(tween.IsActive());
  // 41 steps are 10.25 loops. The eleventh loop goes outwards and is a quarter done, so x is 4 *
  // 0.25 = 1.
  EXPECT_EQ(transform.Position().x, 1.0f);
  StepFrames(5, kQuarter);  // half way back in the twelfth loop
  // 46 steps are 11.5 loops, half way through a loop that runs from 4 back to 0.
  EXPECT_EQ(transform.Position().x, 2.0f);
  tween.Kill(true);  // the end of a loop that comes back is the start
  EXPECT_EQ(transform.Position().x, 0.0f);
  // Only the kill counts as a completion; the eleven loop ends passed before it do not.
  EXPECT_EQ(completions, 1);
  EXPECT_FALSE(tween.IsActive());
}

TEST_F(TweensTest, ZeroLengthTweensLandOnTheirFirstStepAndEndlessOnesDoNotSpin) {
  int completions = 0;
  Tweens::MoveX(transform, 3.0f, 0.0f).OnComplete([&] { ++completions; });
  // Even a tween of no length waits for its first step before it sets anything.
  EXPECT_EQ(transform.Position().x, 0.0f);
  Step(kQuarter);
  EXPECT_EQ(transform.Position().x, 3.0f);
  EXPECT_EQ(completions, 1);

  int updates = 0;
  // A loop of no length uses up no time, so a step that ran loops until its time was spent would
  // never return. The limit is one loop a frame.
  Tween endless = Tweens::MoveY(transform, 1.0f, 0.0f).SetLoops(-1).OnUpdate([&] { ++updates; });
  StepFrames(3, kQuarter);
  EXPECT_EQ(updates, 3);  // one loop a frame
  EXPECT_TRUE(endless.IsActive());
}

TEST_F(TweensTest, KillStopsWhereItIsAndKillCompleteJumpsToTheEnd) {
  int completions = 0;
  Tween stopped =
      Tweens::MoveX(transform, 4.0f, 1.0f).SetEase(Ease::Linear).OnComplete([&] { ++completions; });
  Step(kQuarter);
  // Kill without an argument leaves x where the one step put it, at 1, and skips OnComplete.
  stopped.Kill();
  StepFrames(8, kQuarter);
  EXPECT_EQ(transform.Position().x, 1.0f);
  EXPECT_EQ(completions, 0);
  stopped.Kill(true);  // already over: nothing
  EXPECT_EQ(completions, 0);

  // Completing a tween still in its delay reads its start values first.
  Tween delayed = Tweens::MoveY(transform, 7.0f, 1.0f).SetDelay(5.0f).OnComplete([&] { ++completions; });
  delayed.Kill(true);
  // x keeps the 1 left by the stopped tween, as MoveY takes over only its own axis.
  EXPECT_EQ(transform.Position(), (Vector3{1, 7, 0}));
  EXPECT_EQ(completions, 1);

  // A default-made handle has no tween behind it. The setters and Kill must still be callable on
  // it and do nothing, so the count stays at 1.
  Tween empty;
  empty.SetEase(Ease::InBack).SetLoops(3).OnComplete([&] { ++completions; }).Kill(true);
  EXPECT_FALSE(empty.IsActive());
  EXPECT_EQ(completions, 1);
}

TEST_F(TweensTest, KillAllEndsOnlyTheTargetsTweens) {
  GameObject& other = GameObject::Create("other");
  Host& host = other.AddComponent<Host>();
  int completions = 0;
  float value = 0.0f;
  Tweens::MoveX(transform, 4.0f, 1.0f).OnComplete([&] { ++completions; });
  Tweens::Scale(transform, 2.0f, 1.0f).OnComplete([&] { ++completions; });
  // The last argument is the target that the tween lives and dies with, even though the setter
  // writes only to a local variable.
  Tween float_ = Tweens::Float(
      0.0f, 1.0f, 1.0f, [&](float v) { value = v; }, host);
  Tween otherMove = Tweens::MoveX(other.transform(), 4.0f, 1.0f);
  Step(kQuarter);
  // Tweens made on a transform are found through its game object. The count returned covers the
  // move and the scale, and `true` takes both to their ends and calls their OnComplete.
  EXPECT_EQ(Tweens::KillAll(object, true), 2);
  EXPECT_EQ(transform.Position().x, 4.0f);
  EXPECT_EQ(transform.LocalScale(), (Vector3{2, 2, 2}));
  EXPECT_EQ(completions, 2);
  EXPECT_EQ(Tweens::KillAll(object), 0);
  // The component and its object are separate targets.
  EXPECT_TRUE(float_.IsActive());
  EXPECT_TRUE(otherMove.IsActive());
  // Killing by component leaves the move on the same object running.
  EXPECT_EQ(Tweens::KillAll(host), 1);
  EXPECT_FALSE(float_.IsActive());
  EXPECT_TRUE(otherMove.IsActive());
}

TEST_F(TweensTest, GameTimeTweensFollowTheTimeScaleAndUnscaledOnesDoNot) {
  GameObject& other = GameObject::Create("other");
  Tweens::MoveX(transform, 4.0f, 1.0f).SetEase(Ease::Linear);
  // SetUpdate(true) puts this tween on unscaled time.
  Tweens::MoveX(other.transform(), 4.0f, 1.0f).SetEase(Ease::Linear).SetUpdate(true);
  Time::SetTimeScale(0.0);
  StepFrames(2, kQuarter);
  EXPECT_EQ(transform.Position().x, 0.0f);
  // Two frames of 0.25 s are half of the tween's second, so x is 2 although game time stands
  // still.
  EXPECT_EQ(other.transform().Position().x, 2.0f);
  Time::SetTimeScale(2.0);
  Step(kQuarter);
  // At a scale of 2 a quarter-second frame counts as half a second: 4 * 0.5 = 2.
  EXPECT_EQ(transform.Position().x, 2.0f);
  EXPECT_EQ(other.transform().Position().x, 3.0f);
  // Pausing the engine is stronger than a time scale of zero: it holds the unscaled tween as well.
  engine.SetPaused(true);
  StepFrames(4, kQuarter);
  EXPECT_EQ(transform.Position().x, 2.0f);
  EXPECT_EQ(other.transform().Position().x, 3.0f);
}

TEST_F(TweensTest, ADestroyedTargetEndsItsTweensSilently) {
  GameObject& doomed = GameObject::Create("doomed");
  Host& host = doomed.AddComponent<Host>();
  int completions = 0;
  int updates = 0;
  int sets = 0;
  Tween move = Tweens::MoveX(doomed.transform(), 4.0f, 1.0f).OnComplete([&] { ++completions; }).OnUpdate([&] {
    ++updates;
  });
  Tween value = Tweens::Float(
                    0.0f, 1.0f, 1.0f, [&](float) { ++sets; }, host)
                    .OnComplete([&] { ++completions; });
  // The delay takes two quarter-second steps, so this tween has barely left it when its target
  // goes, which covers a tween that has hardly begun.
  Tween delayed =
      Tweens::Scale(doomed.transform(), 2.0f, 0.5f).SetDelay(0.5f).OnComplete([&] { ++completions; });
  Step(kQuarter);
  EXPECT_EQ(updates, 1);
  EXPECT_EQ(sets, 1);
  Object::Destroy(doomed);
  Step(kQuarter);  // still alive during this frame: its tweens step once more
  // Taken after the last frame in which the target lives. Both tweens step once a frame, so
  // `updates` is compared with the same number below.
  const int setsAtDeath = sets;
  StepFrames(8, kQuarter);
  EXPECT_EQ(sets, setsAtDeath);
  EXPECT_EQ(updates, setsAtDeath);
  EXPECT_EQ(completions, 0);
  EXPECT_FALSE(move.IsActive());
  EXPECT_FALSE(value.IsActive());
  EXPECT_FALSE(delayed.IsActive());
  // Completing a dead target's tween touches nothing.
  value.Kill(true);
  EXPECT_EQ(completions, 0);
  // Dead tweens must also be dropped from the active list, not merely stop calling back.
  EXPECT_EQ(Tweens::ActiveCount(), 0u);
}

TEST_F(TweensTest, CallbacksMayChainKillAndDestroy) {
  std::vector<float> sizes;
  Camera& camera = object.AddComponent<Camera>();
  camera.orthographicSize = 10.0f;
  // A completion that starts the next tween on the same target, and an update that kills its own tween.
  Tween other = Tweens::MoveX(transform, 5.0f, 10.0f);
  // The first tween finishes on its second step, and the one made in its OnComplete takes its
  // first step a frame later. That step gives 20 * 0.5 = 10, is recorded, and then KillAll ends
  // the tween from inside its own callback. The two frames after it must add nothing to `sizes`.
  Tweens::CameraSize(camera, 20.0f, 0.5f).SetEase(Ease::Linear).OnComplete([&] {
    Tweens::CameraSize(camera, 0.0f, 0.5f).SetEase(Ease::Linear).OnUpdate([&] {
      sizes.push_back(camera.orthographicSize);
      Tweens::KillAll(camera);
    });
  });
  StepFrames(2, kQuarter);
  EXPECT_EQ(camera.orthographicSize, 20.0f);
  Step(kQuarter);
  StepFrames(2, kQuarter);
  EXPECT_EQ(sizes, (std::vector<float>{10.0f}));
  EXPECT_TRUE(other.IsActive());  // on the object, not the camera
  // Here a setter destroys the object that its own target belongs to, while the tweens are being
  // stepped. Both this tween and `other` have to be gone within the three frames.
  Tweens::Float(
      0.0f, 1.0f, 1.0f, [&](float) { Object::Destroy(object); }, camera);
  StepFrames(3, kQuarter);
  EXPECT_FALSE(other.IsActive());
  EXPECT_EQ(Tweens::ActiveCount(), 0u);
}

TEST_F(TweensTest, PunchesSwingAboutTheStartAndSettleOnIt) {
  transform.SetLocalPosition({1, 1, 1});
  std::vector<float> xs;
  Tweens::PunchPosition(transform, {2, 0, 0}, 1.0f, 4, 0.0f).OnUpdate([&] {
    xs.push_back(transform.LocalPosition().x);
  });
  // 1/64 is exact in binary, so 64 steps add up to exactly one second and the tween finishes on
  // the last of them.
  StepFrames(64, 1.0 / 64.0);
  ASSERT_EQ(xs.size(), 64u);
  // Index 4 is the sample after five steps, 5/64 of the way through.
  EXPECT_GT(xs[4], 1.5f);  // first out along the punch
  for (float x : xs) {
    EXPECT_GE(x, 1.0f - 1e-5f);  // no elasticity: never past the start
    // The start at 1 plus the punch of 2 gives the upper limit of 3.
    EXPECT_LE(x, 3.0f);
  }
  EXPECT_EQ(transform.LocalPosition(), (Vector3{1, 1, 1}));

  // With full elasticity the swings cross the start.
  float lowest = 0.0f;
  Tweens::PunchScale(transform, {0.5f, 0.5f, 0.5f}, 1.0f, 6, 1.0f).OnUpdate([&] {
    // Offsets are measured from the starting scale of 1, so a negative value is a swing past the
    // start.
    lowest = std::min(lowest, transform.LocalScale().x - 1.0f);
  });
  StepFrames(64, 1.0 / 64.0);
  EXPECT_LT(lowest, -0.1f);
  EXPECT_EQ(transform.LocalScale(), (Vector3{1, 1, 1}));

  Tweens::PunchRotation(transform, {0, 0, 50}, 2.0f, 3, 0.5f);
  // Ten quarter seconds outlast the two-second punch, so the rotation is read after it has
  // settled.
  StepFrames(10, kQuarter);
  EXPECT_EQ(transform.LocalRotation(), Quaternion::Identity());
}

TEST_F(TweensTest, ShakesStayWithinTheirStrengthAndEndOnTheStart) {
  transform.SetLocalPosition({5, 0, 0});
  float farthest = 0.0f;
  // The strength is set for each axis, and the zero for z must give no movement at all, hence the
  // exact comparison below.
  Tweens::ShakePosition(transform, 1.0f, {1, 2, 0}).OnUpdate([&] {
    const Vector3 offset = transform.LocalPosition() - Vector3{5, 0, 0};
    EXPECT_LE(std::abs(offset.x), 1.0f + 1e-5f);
    EXPECT_LE(std::abs(offset.y), 2.0f + 1e-5f);
    EXPECT_EQ(offset.z, 0.0f);
    farthest = std::max(farthest, offset.Magnitude());
  });
  StepFrames(64, 1.0 / 64.0);
  // The limits above would also pass for a shake that never moves; this rules that out.
  EXPECT_GT(farthest, 0.2f);
  EXPECT_EQ(transform.LocalPosition(), (Vector3{5, 0, 0}));

  Tweens::ShakeScale(transform, 0.5f, {1, 1, 1});
  Tweens::ShakeRotation(transform, 0.5f, {0, 0, 30});
  // Three steps make 0.75 s, past the end of both half-second shakes.
  StepFrames(3, kQuarter);
  EXPECT_EQ(transform.LocalScale(), (Vector3{1, 1, 1}));
  EXPECT_EQ(transform.LocalRotation(), Quaternion::Identity());
}

}  // namespace
}  // namespace platform
