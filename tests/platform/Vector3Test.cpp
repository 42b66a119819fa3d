/*
 * Table tests for Vector3::Midpoint and Vector3::YawDegrees. The yaw is checked twice, as a number
 * and by turning the forward axis with Quaternion::Euler, so the two classes must agree on the
 * direction of rotation.
 */
#include <gtest/gtest.h>

#include "platform/Quaternion.h"
#include "platform/Vector3.h"

namespace platform {
namespace {

TEST(Vector3, MidpointLiesHalfwayOnEachAxis) {
  struct Case {
    Vector3 a, b, expected;
  };
  // Halves such as 2.5 and 5.5 are exact in float, so the results can be compared without a
  // tolerance.
  const Case cases[] = {
      {{0, 0, 0}, {0, 0, 0}, {0, 0, 0}},       {{-37, 0, -20}, {-37, 0, 20}, {-37, 0, 0}},
      {{-39, 0, -29}, {39, 0, 29}, {0, 0, 0}}, {{1, 2, 3}, {4, -6, 8}, {2.5f, -2, 5.5f}},
      {{10, 0, 0}, {-30, 0, 0}, {-10, 0, 0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "(" << c.a.x << ", " << c.a.y << ", " << c.a.z << ") to (" << c.b.x
                                    << ", " << c.b.y << ", " << c.b.z << ")");
    EXPECT_EQ(Vector3::Midpoint(c.a, c.b), c.expected);
    EXPECT_EQ(Vector3::Midpoint(c.b, c.a), c.expected) << "swapping the ends moved the midpoint";
  }
}

TEST(Vector3, YawTurnsForwardOntoTheDirection) {
  struct Case {
    Vector3 direction;
    float degrees;
  };
  // Yaw is measured from +z towards +x and ignores height and length: {1, 9, 1} gives 45 just as
  // {2, 0, 2} does. Straight back is pinned to 180, not -180.
  const Case cases[] = {
      {{0, 0, 1}, 0.0f},  {{1, 0, 0}, 90.0f},   {{-1, 0, 0}, -90.0f},   {{0, 0, -1}, 180.0f},
      {{2, 0, 2}, 45.0f}, {{3, 0, -3}, 135.0f}, {{-1, 0, -1}, -135.0f}, {{0, 0, 40}, 0.0f},
      {{1, 9, 1}, 45.0f}, {{0, -5, 7}, 0.0f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "(" << c.direction.x << ", " << c.direction.y << ", " << c.direction.z
                                    << ")");
    const float yaw = Vector3::YawDegrees(c.direction);
    EXPECT_NEAR(yaw, c.degrees, 1e-4f);
    // The object the yaw turns must then face the direction's footprint on the ground.
    Vector3 ground{c.direction.x, 0, c.direction.z};
    // Divides by the length on the ground, so a case pointing straight up or down cannot be added
    // here.
    ground = ground / ground.Magnitude();
    const Vector3 forward = Quaternion::Euler(0, yaw, 0) * Vector3{0, 0, 1};
    EXPECT_NEAR(forward.x, ground.x, 1e-5f);
    EXPECT_NEAR(forward.y, 0.0f, 1e-5f);
    EXPECT_NEAR(forward.z, ground.z, 1e-5f);
  }
}

}  // namespace
}  // namespace platform
