#pragma once

namespace brickvale {

// What the heads-up display keeps for itself of the 1080 x 1920 reference screen, in its pixels: for
// what is drawn under it and must stay clear of it (the city's opening view, the planes' arrows).
// The interface lays itself out from the same figures.
struct HudFootprint {
  static constexpr float kSafeTop = 56.0f;        // phones cut into the top: the HUD keeps clear of it
  static constexpr float kTopBarHeight = 172.0f;  // the money bar across the top
  static constexpr float kTopBarBottom = kSafeTop + kTopBarHeight;  // from the top edge
  // The columns of plates and buttons down the sides under the money bar, from their own edge.
  static constexpr float kLeftColumnWidth = 28.0f + 300.0f;
  static constexpr float kRightColumnWidth = 28.0f + 132.0f;
  // The promote button's top, from the bottom edge.
  static constexpr float kPromoteTop = 110.0f + 300.0f;
};

}  // namespace brickvale
