#pragma once

#include "platform/Component.h"
#include "platform/tween/Tween.h"

namespace brickvale {

// Sweeps its object's heading back and forth between two angles about the vertical while enabled:
// a slow pan for scenery cameras.
class PropCamera : public platform::Component {
 public:
  static constexpr double kSweepSeconds = 5.0;

  float startAngle = 0.0f;  // degrees about the vertical axis
  float endAngle = 0.0f;

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  void Face(float degrees);

  platform::Tween _sweep;
};

}  // namespace brickvale
