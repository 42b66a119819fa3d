/*
 * Counts the corners of a rectangle that lie on a screen of 100 by 50, and checks that the two
 * visibility answers follow from that count.
 */
#include <gtest/gtest.h>

#include <array>

#include "foundation/RectTransformTools.h"

namespace brickvale {
namespace {

using Corners = std::array<platform::Vector2, 4>;

// Corners run from the lower left to the upper left, upper right and lower right.
Corners Box(float xMin, float yMin, float xMax, float yMax) {
  return {{{xMin, yMin}, {xMin, yMax}, {xMax, yMax}, {xMax, yMin}}};
}

TEST(RectTransformTools, CornersOnTheScreen) {
  const platform::Vector2 screen{100.0f, 50.0f};
  struct Case {
    const char* name;
    Corners corners;
    int visible;
  };
  const Case cases[] = {
      {"inside", Box(10.0f, 10.0f, 20.0f, 20.0f), 4},
      {"over the right edge", Box(90.0f, 10.0f, 110.0f, 20.0f), 2},
      {"over the bottom left corner", Box(-5.0f, -5.0f, 5.0f, 5.0f), 1},
      {"right of the screen", Box(101.0f, 10.0f, 120.0f, 20.0f), 0},
      {"covering the screen", Box(-10.0f, -10.0f, 110.0f, 60.0f), 0},
      // The lower edges belong to the screen, the upper ones do not.
      {"exactly the screen", Box(0.0f, 0.0f, 100.0f, 50.0f), 1},
      {"inside the upper edges", Box(0.0f, 0.0f, 99.5f, 49.5f), 4},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(RectTransformTools::CountCornersVisible(c.corners, screen), c.visible);
    EXPECT_EQ(RectTransformTools::IsFullyVisible(c.corners, screen), c.visible == 4);
    // Visibility goes by corners alone: a box that covers the whole screen has none of them on it
    // and counts as not visible.
    EXPECT_EQ(RectTransformTools::IsVisible(c.corners, screen), c.visible > 0);
  }
}

}  // namespace
}  // namespace brickvale
