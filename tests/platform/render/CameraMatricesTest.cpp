/*
 * Checks the matrix arithmetic, and that the camera's matrices agree with its own mapping between
 * world and screen. The first tests take TRS, Inverse and Orthographic alone, and the last
 * multiplies projection by view and turns the clip position into pixels and depth for comparison
 * with WorldToScreenPoint.
 */
#include <gtest/gtest.h>

#include "platform/GameObject.h"
#include "platform/Screen.h"
#include "platform/render/Camera.h"
#include "platform/render/Matrix4x4.h"
#include "support/EngineFixture.h"

namespace platform {
namespace {

void ExpectNear(Vector3 actual, Vector3 expected, float tolerance = 1e-3f) {
  EXPECT_NEAR(actual.x, expected.x, tolerance);
  EXPECT_NEAR(actual.y, expected.y, tolerance);
  EXPECT_NEAR(actual.z, expected.z, tolerance);
}

TEST(Matrix4x4, TrsAgreesWithTheQuaternionAndInverseUndoesIt) {
  Quaternion q = Quaternion::Euler(35, -120, 15);
  Matrix4x4 m = Matrix4x4::TRS({3, -2, 7}, q, {2, 0.5f, 3});
  Vector3 p{1, 2, -3};
  // TRS scales first, then turns, then moves: (1, 2, -3) scaled by (2, 0.5, 3) is (2, 1, -9).
  ExpectNear(m.MultiplyPoint(p), Vector3{3, -2, 7} + q * Vector3{2, 1, -9});
  ExpectNear(m.Inverse().MultiplyPoint(m.MultiplyPoint(p)), p);
  ExpectNear((m * m.Inverse()).MultiplyPoint({4, 5, 6}), {4, 5, 6});
  EXPECT_EQ(Matrix4x4::Scale({0, 1, 1}).Inverse(), Matrix4x4::Identity());  // singular
}

TEST(Matrix4x4, OrthographicMapsTheViewBoxOntoTheClipCubeWithoutMirroring) {
  Matrix4x4 p = Matrix4x4::Orthographic(-4, 4, -2, 2, 1, 101);
  ExpectNear(p.MultiplyPoint({-4, -2, 1}), {-1, -1, -1});
  ExpectNear(p.MultiplyPoint({4, 2, 101}), {1, 1, 1});
  // Depth 51 is halfway between the planes at 1 and 101, so it maps to 0.
  ExpectNear(p.MultiplyPoint({0, 0, 51}), {0, 0, 0});
}

class CameraMatrices : public testing_support::EngineFixture {};

// The matrices the renderer draws with must put a world point where the camera's own screen
// mapping (used for taps) says it is, so what is tapped is what is seen.
TEST_F(CameraMatrices, ClipSpaceMatchesWorldToScreenPoint) {
  Screen::SetSize(720, 1280);
  GameObject& rig = GameObject::Create("Camera");
  rig.transform().SetPosition({-40, 60, -40});
  rig.transform().SetRotation(Quaternion::Euler(50, 45, 0));
  auto& camera = rig.AddComponent<Camera>();
  camera.orthographicSize = 20;
  camera.nearClip = 1;
  camera.farClip = 201;
  Matrix4x4 viewProjection = camera.projectionMatrix() * camera.worldToCameraMatrix();
  for (Vector3 world : {Vector3{0, 0, 0}, Vector3{10, 3, -7}, Vector3{-25, 0, 12}}) {
    SCOPED_TRACE(world.x);
    Vector3 clip = viewProjection.MultiplyPoint(world);
    Vector3 screen = camera.WorldToScreenPoint(world);
    // Clip coordinates run from -1 to 1, so this shifts them to 0 to 1 and stretches them over the
    // screen's width.
    EXPECT_NEAR((clip.x + 1) * 0.5f * 720, screen.x, 0.05f);
    EXPECT_NEAR((clip.y + 1) * 0.5f * 1280, screen.y, 0.05f);
    // The planes are 200 apart and the near one is at 1, which turns clip depth back into distance
    // from the camera.
    EXPECT_NEAR((clip.z + 1) * 0.5f * 200 + 1, screen.z, 0.05f);
  }
  // The view's middle ray lands in the middle of the clip square.
  Ray ray = camera.ScreenPointToRay({360, 640});
  // The ray starts on the near plane, so 50 along it is depth 51, and (51 - 1) / 200 * 2 - 1 gives
  // -0.5.
  ExpectNear(viewProjection.MultiplyPoint(ray.GetPoint(50)), {0, 0, (51.0f - 1) / 200 * 2 - 1}, 2e-3f);
  // The screen size is shared state, so it is put back for the tests that follow.
  Screen::SetSize(Screen::kReferenceWidth, Screen::kReferenceHeight);
}

}  // namespace
}  // namespace platform
