/*
 * Checks a city camera rig by feeding it finger moves, wheel turns and frames, then reading back
 * where the rig stands and how large its view is. The fixture puts a ZorvCam on the inherited rig,
 * and the tests steer it through the inherited helpers for dragging, pinching and stepping time.
 * The expected numbers rest on 24 screen pixels to one unit of ground at the starting view size of
 * 40, and on 60 frames a second unless a test steps otherwise.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "camera/CityCameraFixture.h"
#include "camera/ZorvCam.h"
#include "platform/Time.h"
#include "platform/physics/BoxCollider.h"
#include "support/LogCapture.h"

namespace brickvale {
namespace {

using platform::Vector2;
using platform::Vector3;

class CityCamera : public camera_testing::CityCameraFixture {
 protected:
  CityCamera() {
    // The fields left alone keep their defaults, which the zoom tests count on: a view size from
    // 25 to 45 and an elastic share of 0.1, so the band ends at 45 * 1.1 = 49.5 outside and 25 /
    // 1.1, about 22.73, inside.
    ZorvCam::Settings settings;
    settings.groundLayer = platform::Physics::LayerBit(kGroundLayer);
    // The last two numbers are sizes, not a corner: x runs from -50 to 50.
    settings.cameraRect = {-50, -50, 100, 100};
    zorv = &rig->AddComponent<ZorvCam>(settings);
    Frame();
  }
  // The lock is static and outlives the rig, so a condition set by one test would still block
  // pinches in the next.
  ~CityCamera() override { ZorvCam::pinchLock = {}; }

  void ExpectRigNear(Vector3 expected, float tolerance = 1e-3f) const {
    const Vector3 at = Rig();
    EXPECT_NEAR(at.x, expected.x, tolerance);
    EXPECT_NEAR(at.y, expected.y, tolerance);
    EXPECT_NEAR(at.z, expected.z, tolerance);
  }

  ZorvCam* zorv = nullptr;
};

TEST_F(CityCamera, DragKeepsTheGrabbedGroundUnderTheFinger) {
  EXPECT_FLOAT_EQ(zorv->ViewSize(), 40.0f);
  EXPECT_EQ(ZorvCam::Instance, zorv);
  DragFromCentre({12, 6}, 20);  // 240 pixels right and 120 up: 10 and 5 units of ground
  ExpectRigNear({-10, 0, -5});
  auto under = zorv->GetWorldPoint(fingerAt);
  ASSERT_TRUE(under);
  EXPECT_NEAR(under->x, 0.0f, 1e-3f);
  EXPECT_NEAR(under->z, 0.0f, 1e-3f);
}

TEST_F(CityCamera, AtTheRectanglesEdgeTheGrabPointSlidesSoTurningBackRespondsAtOnce) {
  rig->transform().SetPosition({49.75f, 0, 0});
  Down(kCentre);
  MoveTo(kCentre + Vector2{-12, -12});  // the rig would move half a unit along +x and +z
  ExpectRigNear({49.75f, 0, 0.5f});
  // The finger is back at its first x, so with a fixed grab point the rig would return to 49.75.
  // The grab point slid while the edge held the rig, so these 12 pixels move it on to 49.25.
  MoveTo(kCentre + Vector2{0, -12});  // half a unit back to the right
  ExpectRigNear({49.25f, 0, 0.5f});
}

TEST_F(CityCamera, AFlickGlidesFrom30UnitsASecondToRestInAbout1Point2Seconds) {
  DragFromCentre({12, 0}, 6);  // half a unit a frame: the rig goes left at 30 units a second
  const float released = Rig().x;
  Lift();
  EXPECT_NEAR(Rig().x - released, -30.0f * std::pow(0.06f, 1.0f / 60.0f) / 60.0f, 1e-3f)
      << "the first glide step, already decayed by one frame";
  // Starts at 1 because the frame of the release already made the first glide step.
  int frames = 1;
  for (; frames < 300; ++frames) {
    const float before = Rig().x;
    Frame();
    // Exact equality works as the end mark because the glide is cut off below 1 unit a second
    // instead of shrinking for ever.
    if (Rig().x == before) break;
  }
  EXPECT_NEAR(frames / 60.0, 1.21, 0.03) << "below 1 unit a second after ln 30 / ln (1 / 0.06) seconds";
  const float rest = Rig().x;
  Frame(30);
  EXPECT_EQ(Rig().x, rest);
}

TEST_F(CityCamera, ATapStartsNoGlideAndAnyTouchStopsOne) {
  Down(kCentre);
  Lift();
  const Vector3 still = Rig();
  Frame(30);
  EXPECT_EQ(Rig(), still) << "a tap without movement";

  DragFromCentre({12, 0}, 6);
  Lift();
  Frame(10);
  Down({100, 100}, 2);
  const Vector3 caught = Rig();
  Frame(10);
  ExpectRigNear(caught, 1e-5f);
}

TEST_F(CityCamera, PinchZoomsWithARubberBandThatNeverLeavesItsBounds) {
  struct Case {
    const char* name;
    float size;
    float pinchPixels;
    float expected;
  };
  // At 47.25 the size is half way from 45 to the outer bound of 49.5. The 108 pixels that take 4
  // off a size of 40 add only 4 * (1 - 0.933), about 0.27, here. The two huge pinches must stop on
  // the bounds themselves.
  const Case cases[] = {
      {"SpreadingZoomsIn", 40.0f, 108.0f, 36.0f},
      {"ClosingPastTheMaximumMeetsTheBand", 47.25f, -108.0f, 47.25f + 4.0f * (1.0f - std::pow(0.5f, 0.1f))},
      {"OneHugeSpreadStopsAtTheInnerBound", 25.1f, 1080.0f, 25.0f / 1.1f},
      {"OneHugeCloseStopsAtTheOuterBound", 44.0f, -5400.0f, 49.5f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    camera->orthographicSize = c.size;
    Wheel(c.pinchPixels);
    Frame();
    EXPECT_NEAR(zorv->ViewSize(), c.expected, 1e-3f);
    Seconds(0.5);  // the wheel rests, the pinch ends, the size springs back
    EXPECT_GE(zorv->ViewSize(), 25.0f);
    EXPECT_LE(zorv->ViewSize(), 45.0f);
  }
}

TEST_F(CityCamera, AReleasedOvershootSpringsBackAtConstantSpeedWithinATenthOfASecond) {
  struct Case {
    float size;
    float afterThreeFrames;
    float limit;
  };
  const Case cases[] = {{47.25f, 46.125f, 45.0f}, {22.5f, 23.75f, 25.0f}};  // 22.5 and 25 units a second
  for (const Case& c : cases) {
    SCOPED_TRACE(c.size);
    camera->orthographicSize = c.size;
    // Three frames are 0.05 s, half of the spring's time, so half of the overshoot is gone: 2.25
    // above the limit becomes 1.125, and 2.5 below it becomes 1.25.
    Frame(3);
    EXPECT_NEAR(zorv->ViewSize(), c.afterThreeFrames, 1e-4f);
    Frame(3);
    EXPECT_NEAR(zorv->ViewSize(), c.limit, 1e-4f);
  }

  // At 64 frames a second the tenth of a second ends inside the seventh frame, which would pass the limit.
  camera->orthographicSize = 47.25f;
  // Six steps are 0.09375 s, so at 22.5 units a second the size is still about 45.14. A full
  // seventh step would take off 0.35 and end below 45.
  StepFrames(6, 1.0 / 64.0);
  EXPECT_GT(zorv->ViewSize(), 45.0f);
  Step(1.0 / 64.0);
  EXPECT_EQ(zorv->ViewSize(), 45.0f) << "lands on the limit";
}

TEST_F(CityCamera, PinchesRightAfterAPromotePressAreIgnored) {
  const double promotedAt = platform::Time::time();
  ZorvCam::pinchLock = [promotedAt] { return platform::Time::time() < promotedAt + 0.28; };
  Seconds(0.2);
  Wheel(108);
  Frame();
  EXPECT_FLOAT_EQ(zorv->ViewSize(), 40.0f) << "0.2 s after the press";
  // Carries the time past the 0.28 s of the lock. The result below is 36 and not less, so the
  // earlier wheel turn was dropped, not kept for later.
  Seconds(0.1);
  Wheel(108);
  Frame();
  EXPECT_NEAR(zorv->ViewSize(), 36.0f, 1e-4f) << "0.3 s after it";
}

TEST_F(CityCamera, ALockOnADeactivatedTargetHoldsTheViewUntilUnlock) {
  platform::GameObject& citizen = platform::GameObject::Create("citizen");
  citizen.transform().SetPosition({10, 0, 10});
  zorv->LockTo(citizen.transform(), 15.0f);
  // The target goes inactive before a frame has passed, so the rig never sets off towards it,
  // while the zoom to 15 still runs to its end.
  citizen.SetActive(false);
  Seconds(2);
  ExpectRigNear({0, 0, 0});
  EXPECT_NEAR(zorv->ViewSize(), 15.0f, 1e-4f) << "below the minimum while locked, with no spring back";
  Wheel(108);
  Seconds(0.5);
  EXPECT_NEAR(zorv->ViewSize(), 15.0f, 1e-4f) << "no pinching while locked";

  zorv->Unlock();
  // Unlocking brings back the size from before the lock, 40, and not just the nearest size within
  // the limits.
  Seconds(1);
  EXPECT_NEAR(zorv->ViewSize(), 40.0f, 1e-4f);
  Wheel(108);
  Frame();
  EXPECT_NEAR(zorv->ViewSize(), 36.0f, 1e-4f) << "unlocked: pinches zoom again";
}

TEST_F(CityCamera, AnUnlockStillRunningDoesNotUndoALaterLock) {
  platform::GameObject& car = platform::GameObject::Create("car");
  car.transform().SetPosition({20, 0, -10});
  zorv->LockTo(car.transform(), 15.0f);
  Seconds(3);
  ExpectRigNear({20, 0, -10}, 0.05f);

  zorv->Unlock();
  // Short enough that the zoom back to 40 is still under way when the next lock comes.
  Seconds(0.5);
  platform::GameObject& citizen = platform::GameObject::Create("citizen");
  citizen.transform().SetPosition({-20, 0, 5});
  zorv->LockTo(citizen.transform(), 20.0f);
  Seconds(1.5);
  EXPECT_NEAR(zorv->ViewSize(), 20.0f, 1e-4f);
  // The target moves only after the old unlock would have ended. Had that unlock released the new
  // lock, the rig would stay near x = -20.
  citizen.transform().SetPosition({-25, 0, 5});
  Seconds(3);
  SCOPED_TRACE("still locked and following");
  ExpectRigNear({-25, 0, 5}, 0.05f);
}

TEST_F(CityCamera, MoveToPointGlidesThereAndALeftOutRigCanComeBack) {
  zorv->MoveToPoint({10, 99, -6}, 2.0f);
  Seconds(1);
  ExpectRigNear({5, 0, -3});  // half way at half time, the ease being symmetric; the rig keeps its height
  Seconds(1);
  ExpectRigNear({10, 0, -6});

  // A move by code is not held to the rectangle. Drags from out there are judged by direction: 48
  // pixels outwards change nothing, 48 inwards bring the rig 2 units back.
  zorv->MoveToPoint({80, 0, 0}, 0.5f);  // outside the rectangle, which ends at x = 50
  Seconds(0.5);
  DragFromCentre({-12, 0}, 4);  // the rig would go farther out
  EXPECT_NEAR(Rig().x, 80.0f, 1e-3f);
  Lift();
  DragFromCentre({12, 0}, 4);  // back towards the rectangle
  EXPECT_NEAR(Rig().x, 78.0f, 1e-3f);
}

TEST_F(CityCamera, WhereTheFingerMeetsNoGroundTheDragWaits) {
  plane->SetEnabled(false);
  platform::GameObject& island = platform::GameObject::Create("island");
  island.SetLayer(kGroundLayer);
  island.transform().SetPosition({0, -0.5f, 0});
  // The box is one unit thick and centred at -0.5, so its top lies at height 0, level with the
  // ground the other tests drag on.
  island.AddComponent<platform::BoxCollider>().size = {20, 1, 20};  // ground from -10 to 10

  Down(kCentre + Vector2{120, 0});    // grabs the ground at x = 5
  MoveTo(kCentre + Vector2{600, 0});  // over the water
  ExpectRigNear({0, 0, 0});
  MoveTo(kCentre + Vector2{216, 0});  // ground at x = 9, four units on
  ExpectRigNear({-4, 0, 0});
  // Fills the whole record of recent moves with zeros, so the speed taken from it at the release
  // is zero.
  Frame(static_cast<int>(ZorvCam::MaxLastDeltas));  // held still, so the release starts no glide
  Lift();

  Down(kCentre + Vector2{0, 600});  // over the water at z = 25: nothing to grab yet
  // The rig stands at x = -4, so the centre now shows that point. It becomes the grab without a
  // jump, and the next 48 pixels move the rig 2 units from there.
  MoveTo(kCentre);                  // reaches the ground, which becomes the grab
  ExpectRigNear({-4, 0, 0});
  MoveTo(kCentre + Vector2{48, 0});
  ExpectRigNear({-6, 0, 0});
}

TEST_F(CityCamera, BadSettingsFallBackToTheDefaults) {
  testing_support::LogCapture log;
  platform::GameObject& other = platform::GameObject::Create("otherRig");
  other.CreateChild("camera").AddComponent<platform::Camera>();
  ZorvCam::Settings settings;
  settings.elasticZoom = 0.0f;
  // Above the default maximum of 45. Neither limit can be judged wrong alone, so both go back to
  // their defaults.
  settings.minCameraSize = 50.0f;
  other.AddComponent<ZorvCam>(settings);
  EXPECT_TRUE(log.Contains("[ZorvCam] _elasticZoom 0.000000 on otherRig is out of range; using 0.100000"));
  EXPECT_TRUE(
      log.Contains("[ZorvCam] _minCameraSize 50.000000 and _maxCameraSize 45.000000 on otherRig are out "
                   "of range; using 25.000000 and 45.000000"));

  platform::GameObject& bare = platform::GameObject::Create("bareRig");
  bare.AddComponent<ZorvCam>(ZorvCam::Settings{});
  EXPECT_TRUE(log.Contains("[ZorvCam] You have to setup the camera first on bareRig"));
}

}  // namespace
}  // namespace brickvale
