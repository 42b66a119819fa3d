#pragma once

#include "foundation/HudFootprint.h"
#include "platform/Quaternion.h"
#include "platform/Vector2.h"
#include "platform/Vector3.h"
#include "world/maps/CityMap.h"

namespace brickvale {

// How the city camera frames a city on a portrait screen: where the view opens, and how far it may
// zoom out. The view looks down at kViewPitch degrees, turned kViewYaw degrees, so the screen's up is
// the ground's north-east; a view size s shows s world units above and below the middle of the screen
// and s × the aspect beside it.
class CityFraming {
 public:
  static constexpr float kViewPitch = 50.0f;
  static constexpr float kViewYaw = 45.0f;
  // How far back along the view the camera stands from the rig: far enough to see over the roofs.
  static constexpr float kEyeDistance = 120.0f;
  // The view size as a city opens (the camera's start size).
  static constexpr float kStartViewSize = 40.0f;
  // The designers' widest view size, kept wherever the city fits within it.
  static constexpr float kDesignersMaxViewSize = 45.0f;
  static constexpr float kPortraitAspect = 1080.0f / 1920.0f;
  // Kept free between what must be seen and the interface's side columns, and above the promote
  // button, in reference pixels.
  static constexpr float kColumnClearance = 16.0f;
  static constexpr float kPromoteClearance = 10.0f;
  // What the interface covers of the portrait screen's height: the money bar at the top and the
  // promote button at the bottom.
  static constexpr float kCoveredTop = HudFootprint::kTopBarBottom / 1920.0f;
  static constexpr float kCoveredBottom = (HudFootprint::kPromoteTop + kPromoteClearance) / 1920.0f;
  // The band of the portrait screen's width between the interface's side columns, as fractions of
  // the width: where nothing of the interface stands under the money bar.
  static constexpr float kFreeLeft = (HudFootprint::kLeftColumnWidth + kColumnClearance) / 1080.0f;
  static constexpr float kFreeRight =
      (1080.0f - HudFootprint::kRightColumnWidth - kColumnClearance) / 1080.0f;
  // How wide the name and its shadow may stand in that band at the start size, in world units.
  static constexpr float kNameRoom = (kFreeRight - kFreeLeft) * 2.0f * kStartViewSize * kPortraitAspect;
  // Kept free around what must be seen, in world units.
  static constexpr float kMargin = 0.5f;

  // What the interface leaves in sight of a screen, as fractions of its width and height from its
  // bottom left corner: between the side columns (16 pixels inside each), under the money bar and
  // above the promote button. The interface is scaled as its canvas scales it, so a landscape
  // screen, on which it stands taller, leaves less of its height.
  struct Uncovered {
    float left = 0.0f;
    float right = 1.0f;
    float bottom = 0.0f;
    float top = 1.0f;
  };
  static Uncovered UncoveredOn(platform::Vector2 screen);
  // How far across the screen the sun throws the shadow of a point one unit above the ground, in
  // world units (negative: to the left). The name's shadow stands on the ground beside it.
  static float ShadowAcross();

  // Where `point` shows relative to the middle of the screen, with the rig at `rig`: x to the right
  // and y up, in world units (a view size of s has y run from −s to s).
  static platform::Vector2 OnScreen(platform::Vector3 point, platform::Vector3 rig);
  // The camera's turn: it looks down by the pitch, turned by the yaw.
  static platform::Quaternion ViewRotation() {
    return platform::Quaternion::Euler(kViewPitch, kViewYaw, 0.0f);
  }
  // The middle of the map's camera rectangle, on the ground.
  static platform::Vector3 Middle(const CityMap& map);
  // Where the rig stands as the city opens on `screen` (pixels): over the middle, moved up the screen
  // as far as needed for the whole name label to stand below the money bar at the start size, and
  // across so that the label and its shadow stand in the middle of the band between the side
  // columns; within the camera rectangle. `label` is how wide and how tall the name is drawn, in
  // world units.
  static platform::Vector3 StartPoint(const CityMap& map, platform::Vector2 label, platform::Vector2 screen);
  // The view size at which the whole city (streets, tram line and name) fits the portrait screen
  // between the interface's bars, seen from the middle; never below the designers' widest.
  static float WidestViewSize(const CityMap& map);
};

}  // namespace brickvale
