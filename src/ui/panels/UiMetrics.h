#pragma once

#include "foundation/HudFootprint.h"

namespace brickvale {

// Distances in the 1080×1920 reference the canvas scales from, shared so the HUD and the panels line
// up with one another.
struct UiMetrics {
  static constexpr float kScreenMargin = 28.0f;      // from the screen's edges to the HUD and the panels
  static constexpr float kHudSafeTop = 56.0f;        // phones cut into the top: the HUD keeps clear of it
  static constexpr float kHudTopBarHeight = 172.0f;  // the money bar across the top
};

}  // namespace brickvale
