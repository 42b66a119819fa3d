#pragma once

#include "platform/Component.h"
#include "platform/Vector3.h"

namespace brickvale {

// A pointing hand of the interface kept over a point of the city: each frame it moves to where the
// point (raised by `height`) shows on the screen, so it stays on its target while the camera glides.
// It sits on an image whose pivot is the fingertip.
class WorldHand : public platform::Component {
 public:
  // Canvas sort order: over the HUD, under the panels, which cover it when they open.
  static constexpr int kSortOrder = 5;

  // The hand on a canvas of its own, inactive until shown.
  static WorldHand& Build();

  platform::Vector3 point;  // world units
  float height = 0.0f;      // world units above `point`, for the bob

 protected:
  void LateUpdate() override;
};

}  // namespace brickvale
