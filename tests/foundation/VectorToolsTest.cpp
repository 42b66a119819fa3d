/*
 * Pins the cut-off of AlmostZero for 2D and 3D vectors and the arithmetic of Inflated on
 * rectangles.
 */
#include <gtest/gtest.h>

#include "foundation/VectorTools.h"

namespace brickvale {
namespace {

TEST(VectorTools, AlmostZeroBelowTheSquaredLengthThreshold) {
  EXPECT_TRUE(VectorTools::AlmostZero(platform::Vector3(0.0f, 0.0f, 0.0f)));
  EXPECT_TRUE(VectorTools::AlmostZero(platform::Vector3(1e-5f, 0.0f, 0.0f)));
  EXPECT_FALSE(VectorTools::AlmostZero(platform::Vector3(1e-4f, 0.0f, 0.0f)));
  // The squares are summed before comparing: three times 2.5e-9 is 7.5e-9 and passes, three times
  // 3.6e-9 is 1.08e-8 and fails, so the limit is about 1e-8.
  EXPECT_TRUE(VectorTools::AlmostZero(platform::Vector3(5e-5f, 5e-5f, 5e-5f)));
  // Each component alone would pass; together they do not.
  EXPECT_FALSE(VectorTools::AlmostZero(platform::Vector3(6e-5f, 6e-5f, 6e-5f)));

  EXPECT_TRUE(VectorTools::AlmostZero(platform::Vector2(0.0f, -1e-5f)));
  EXPECT_FALSE(VectorTools::AlmostZero(platform::Vector2(0.0f, -1e-4f)));
  EXPECT_TRUE(VectorTools::AlmostZero(platform::Vector2(7e-5f, 7e-5f)));
  EXPECT_FALSE(VectorTools::AlmostZero(platform::Vector2(7.1e-5f, 7.1e-5f)));
}

TEST(VectorTools, InflatedGrowsEverySideByTheDelta) {
  // The delta applies to both sides of an axis: x goes from 10 to 8 and the width from 30 to 34.
  EXPECT_EQ(VectorTools::Inflated({10.0f, 20.0f, 30.0f, 40.0f}, {2.0f, 3.0f}),
            (platform::Rect{8.0f, 17.0f, 34.0f, 46.0f}));
  // A negative delta shrinks it, keeping the centre.
  EXPECT_EQ(VectorTools::Inflated({10.0f, 20.0f, 30.0f, 40.0f}, {-5.0f, -10.0f}),
            (platform::Rect{15.0f, 30.0f, 20.0f, 20.0f}));
}

}  // namespace
}  // namespace brickvale
