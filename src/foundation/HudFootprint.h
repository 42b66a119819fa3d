#pragma once

namespace brickvale {

// What the heads-up display keeps for itself of the 1080 x 1920 reference screen, in its pixels: for
// what is drawn under it and must stay clear of it (the city's opening view, the planes' arrows).
// The interface is laid out from these figures, so the two cannot drift apart.
struct HudFootprint {
  static constexpr float kScreenMargin = 28.0f;   // from the screen's edges to the HUD
  static constexpr float kSafeTop = 56.0f;        // phones cut into the top: the HUD keeps clear of it
  static constexpr float kTopBarHeight = 172.0f;  // the money bar across the top
  static constexpr float kTopBarBottom = kSafeTop + kTopBarHeight;  // from the top edge
  // The plates down the left side under the money bar (the citizens, the mission...) and the round
  // buttons down both sides.
  static constexpr float kPlateWidth = 300.0f;
  static constexpr float kButtonSize = 132.0f;
  // The columns of plates and buttons down the sides under the money bar, from their own edge.
  static constexpr float kLeftColumnWidth = kScreenMargin + kPlateWidth;
  static constexpr float kRightColumnWidth = kScreenMargin + kButtonSize;
  // The promote button: its ring's size, and how far it stands above the bottom edge.
  static constexpr float kPromoteSize = 300.0f;
  static constexpr float kPromoteBottom = 110.0f;
  // The promote button's top, from the bottom edge.
  static constexpr float kPromoteTop = kPromoteBottom + kPromoteSize;
};

}  // namespace brickvale
