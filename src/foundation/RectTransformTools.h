#pragma once

#include <array>

#include "platform/Vector2.h"

namespace brickvale {

// Visibility of an interface element on the screen, from the four corners of its rectangle in screen pixels
// (any order) and the screen's size in pixels. A corner on the left or bottom edge is on the screen; one on
// the right or top edge is not, so an element exactly as wide as the screen counts its right corners as off
// it.
class RectTransformTools {
 public:
  static int CountCornersVisible(const std::array<platform::Vector2, 4>& corners,
                                 platform::Vector2 screenSize);
  static bool IsFullyVisible(const std::array<platform::Vector2, 4>& corners, platform::Vector2 screenSize);
  static bool IsVisible(const std::array<platform::Vector2, 4>& corners, platform::Vector2 screenSize);
};

}  // namespace brickvale
