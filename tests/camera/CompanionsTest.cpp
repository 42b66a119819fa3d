/*
 * Tests the city camera's drag and pinch, the sweeping prop camera and the follower that trails a
 * target. The camera tests feed raw touch and wheel events and read back the rig's position or the
 * view size; the others step the engine by fixed frames and compare positions and headings with
 * values worked out by hand.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "camera/CityCameraFixture.h"
#include "camera/FollowTarget.h"
#include "camera/PropCamera.h"
#include "camera/ZorvCamera.h"
#include "support/EngineFixture.h"

namespace brickvale {
namespace {

using platform::Vector2;
using platform::Vector3;

class SimpleCamera : public camera_testing::CityCameraFixture {
 protected:
  // The view size of 40 makes 24 pixels one unit, and the rectangle runs from -50 to 50 on both
  // axes with 5 elastic units beyond. The closing frame lets the camera component start before a
  // test touches it.
  SimpleCamera() {
    camera->orthographicSize = 40.0f;
    ZorvCamera::Settings settings;
    settings.groundLayer = platform::Physics::LayerBit(kGroundLayer);
    settings.cameraRect = {-50, -50, 100, 100};
    settings.elasticZone = 5.0f;
    rig->AddComponent<ZorvCamera>(settings);
    Frame();
  }
  // Drags one finger from the centre by `pixels` in `steps` equal steps, lifts it, and tells how far
  // the rig went along x.
  float DragX(float pixels, int steps = 4) {
    const float before = Rig().x;
    DragFromCentre({pixels / static_cast<float>(steps), 0}, steps);
    Lift();
    return Rig().x - before;
  }
};

TEST_F(SimpleCamera, OutsideTheRectangleOutwardStepsMeetTheElasticZone) {
  EXPECT_NEAR(DragX(-24.0f), 1.0f, 1e-4f) << "inside, a unit of finger is a unit of rig";

  rig->transform().SetPosition({52, 0, 0});  // 3 of the zone's 5 units left to its edge
  const float moved = DragX(-6.0f, 1);       // a quarter unit outwards, in one step
  // At 52 the rig is 2 of 5 units into the zone, hence 0.4. The factor is about 0.088, so the
  // quarter unit shrinks to about 0.022. A single step is used because the depth, and with it the
  // factor, would change between steps.
  EXPECT_NEAR(moved, 0.25f * (1.0f - std::pow(0.4f, 0.1f)), 1e-4f);
  // The rig ends near 51, still outside the rectangle, so this shows that direction matters and
  // not just place.
  EXPECT_NEAR(DragX(24.0f), -1.0f, 1e-4f) << "inwards is never held back";
}

TEST_F(SimpleCamera, OnlyOneFingerDragsAndPinchesStayWithinTheLimits) {
  Down(kCentre, 1);
  Down(kCentre + Vector2{0, 300}, 2);
  MoveTo(kCentre + Vector2{-48, 300}, 2);
  EXPECT_NEAR(Rig().x, 0.0f, 1e-5f) << "two fingers down: no drag";
  Lift(2);
  Lift(1);

  // Five screen widths ask for 100 units of change, far beyond both limits, so the clamped results
  // do not depend on what the two fingers did to the size before.
  Wheel(5400);
  Frame();
  EXPECT_FLOAT_EQ(camera->orthographicSize, 25.0f);
  Wheel(-5400);
  Frame();
  EXPECT_FLOAT_EQ(camera->orthographicSize, 45.0f);
  Wheel(54);  // 1 / 20 of the screen's width: 1 / 20 of the 20-unit range
  Frame();
  EXPECT_NEAR(camera->orthographicSize, 44.0f, 1e-4f);
  DragFromCentre({-12, 0}, 2);
  EXPECT_NEAR(Rig().x, 0.0f, 1e-5f) << "no drag while the wheel still pinches";
  Lift();
  Seconds(0.5);  // the pinch ends
  DragFromCentre({-9, 0}, 2);
  // The view is twice its size high, 88 units over 1920 pixels, so 18 pixels make 0.825 units.
  EXPECT_NEAR(Rig().x, 18.0f * 2.0f * 44.0f / 1920.0f, 1e-4f) << "18 pixels at the view size 44";
}

// The heading of a transform about the vertical axis, in degrees.
float Heading(const platform::Transform& t) {
  return Vector3::YawDegrees(t.Forward());
}

class Companions : public testing_support::EngineFixture {
 protected:
  void Seconds(double seconds) {
    const int frames = static_cast<int>(std::lround(seconds * 60));
    StepFrames(frames, 1.0 / 60.0);
  }
};

TEST_F(Companions, PropCameraSweepsBackAndForthWhileEnabled) {
  platform::GameObject& prop = platform::GameObject::Create("prop");
  // Kept inactive until the angles are set, because the sweep begins on enable and has to start
  // from the 10 checked below.
  prop.SetActive(false);
  auto& sweep = prop.AddComponent<PropCamera>();
  sweep.startAngle = 10.0f;
  sweep.endAngle = 50.0f;
  prop.SetActive(true);
  EXPECT_NEAR(Heading(prop.transform()), 10.0f, 1e-3f);
  struct Mark {
    double seconds;
    float heading;
  };
  // The times add up: 5 s out and 5 s back. The last mark is a quarter of the way out, where a
  // cosine ease gives 10 + 40 x (1 - cos 45°) / 2 = 15.86; an even sweep would be at 20.
  for (const Mark& mark :
       {Mark{2.5, 30.0f}, Mark{2.5, 50.0f}, Mark{2.5, 30.0f}, Mark{2.5, 10.0f}, Mark{1.25, 15.86f}}) {
    Seconds(mark.seconds);
    EXPECT_NEAR(Heading(prop.transform()), mark.heading, 0.01f);
  }
  sweep.SetEnabled(false);
  const float stopped = Heading(prop.transform());
  Seconds(2);
  EXPECT_EQ(Heading(prop.transform()), stopped);
  sweep.SetEnabled(true);
  EXPECT_NEAR(Heading(prop.transform()), 10.0f, 1e-3f) << "each enable starts the sweep afresh";
}

TEST_F(Companions, FollowerTrailsItsTargetKeepingItsOffsetAndHeight) {
  platform::GameObject& car = platform::GameObject::Create("car");
  car.transform().SetPosition({1, 0, 2});
  platform::GameObject& shadow = platform::GameObject::Create("shadow");
  shadow.transform().SetPosition({0, 3, 0});
  shadow.AddComponent<FollowTarget>().target = &car;
  Step(0.02);  // starts: the offset is (-1, -2)
  // The jump comes after the first step, or the offset would be taken from the new place. The
  // follower now wants x = 10 and covers 0.4 of that, which is 4.
  car.transform().SetPosition({11, 0, 2});
  Step(0.02);  // one physics step closes 0.02 x 20 of the gap
  EXPECT_NEAR(shadow.transform().Position().x, 4.0f, 1e-4f);
  EXPECT_NEAR(shadow.transform().Position().z, 0.0f, 1e-4f);
  StepFrames(50, 0.02);
  const Vector3 at = shadow.transform().Position();
  EXPECT_NEAR(at.x, 10.0f, 1e-3f);
  EXPECT_NEAR(at.z, 0.0f, 1e-3f);
  EXPECT_FLOAT_EQ(at.y, 3.0f);
  platform::Object::Destroy(car);
  // Lets the destruction take effect before the resting place is noted.
  Step(0.02);
  const Vector3 left = shadow.transform().Position();
  StepFrames(5, 0.02);
  EXPECT_EQ(shadow.transform().Position(), left) << "a lost target leaves it where it is";
}

}  // namespace
}  // namespace brickvale
