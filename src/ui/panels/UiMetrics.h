#pragma once

#include "foundation/HudFootprint.h"

namespace brickvale {

// Distances in the 1080×1920 reference the canvas scales from, shared so the HUD and the panels line
// up with one another.
struct UiMetrics {
  // From the screen's edges to the HUD and the panels.
  static constexpr float kScreenMargin = HudFootprint::kScreenMargin;
  // Phones cut into the top: the HUD keeps clear of it.
  static constexpr float kHudSafeTop = HudFootprint::kSafeTop;
  // The money bar across the top.
  static constexpr float kHudTopBarHeight = HudFootprint::kTopBarHeight;
};

}  // namespace brickvale
