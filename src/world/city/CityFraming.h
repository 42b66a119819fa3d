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
  // What the interface covers of the screen's height: the money bar at the top and the promote
  // button at the bottom.
  static constexpr float kCoveredTop = HudFootprint::kTopBarBottom / 1920.0f;
  static constexpr float kCoveredBottom = (HudFootprint::kPromoteTop + 10.0f) / 1920.0f;
  // The band of the screen's width between the interface's side columns, 16 pixels inside each, as
  // fractions of the width: where nothing of the interface stands under the money bar.
  static constexpr float kFreeLeft = (HudFootprint::kLeftColumnWidth + 16.0f) / 1080.0f;
  static constexpr float kFreeRight = (1080.0f - HudFootprint::kRightColumnWidth - 16.0f) / 1080.0f;
  // Kept free around what must be seen, in world units.
  static constexpr float kMargin = 0.5f;

  // Where `point` shows relative to the middle of the screen, with the rig at `rig`: x to the right
  // and y up, in world units (a view size of s has y run from −s to s).
  static platform::Vector2 OnScreen(platform::Vector3 point, platform::Vector3 rig);
  // The camera's turn: it looks down by the pitch, turned by the yaw.
  static platform::Quaternion ViewRotation() {
    return platform::Quaternion::Euler(kViewPitch, kViewYaw, 0.0f);
  }
  // The middle of the map's camera rectangle, on the ground.
  static platform::Vector3 Middle(const CityMap& map);
  // Where the rig stands as the city opens: over the middle, moved up the screen as far as needed for
  // the whole name label to stand below the money bar at the start size, and across so that the
  // label stands in the middle of the free band; within the camera rectangle.
  // `labelHeight` is how tall the name stands, in world units.
  static platform::Vector3 StartPoint(const CityMap& map, float labelHeight);
  // The view size at which the whole city (streets, tram line and name) fits the portrait screen
  // between the interface's bars, seen from the middle; never below the designers' widest.
  static float WidestViewSize(const CityMap& map);
};

}  // namespace brickvale
