#pragma once

#include "platform/Component.h"
#include "platform/Quaternion.h"

namespace brickvale {

// Turns its object about its own forward axis at a steady rate: the showcase plane's propeller.
class ShowcaseSpinner : public platform::Component {
 public:
  float degreesPerSecond = 3600.0f;

 protected:
  void Update() override;

 private:
  float _angle = 0.0f;
};

}  // namespace brickvale
