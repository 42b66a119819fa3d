/*
 * Counts the corners that lie on the screen and derives both visibility answers from that count.
 */
#include "foundation/RectTransformTools.h"

#include "platform/Rect.h"

namespace brickvale {

int RectTransformTools::CountCornersVisible(const std::array<platform::Vector2, 4>& corners,
                                            platform::Vector2 screenSize) {
  const platform::Rect screen{0.0f, 0.0f, screenSize.x, screenSize.y};
  int visible = 0;
  for (const platform::Vector2 corner : corners) {
    // On a 100 by 50 screen, an element filling it has corners (0,0), (100,0), (0,50) and
    // (100,50); only the first counts, so it is visible but not fully visible.
    if (screen.Contains(corner)) ++visible;
  }
  return visible;
}

bool RectTransformTools::IsFullyVisible(const std::array<platform::Vector2, 4>& corners,
                                        platform::Vector2 screenSize) {
  return CountCornersVisible(corners, screenSize) == 4;
}

bool RectTransformTools::IsVisible(const std::array<platform::Vector2, 4>& corners,
                                   platform::Vector2 screenSize) {
  return CountCornersVisible(corners, screenSize) > 0;
}

}  // namespace brickvale
