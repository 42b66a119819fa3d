#pragma once

#include "platform/Component.h"

namespace platform::ui {

// Clips everything below its object to the object's rectangle (the axis-aligned screen bounds):
// what lies outside is neither drawn nor tapped. Scroll views put one on their viewport. Nested masks
// clip to their intersection.
class RectMask final : public Component {
 protected:
  void Awake() override;
  void OnDestroy() override;
};

}  // namespace platform::ui
