#pragma once

#include "platform/Component.h"
#include "platform/Vector3.h"

namespace brickvale {

// A warning cone that bobs over a crowded building, car or the flag while it is active.
class InfoCone : public platform::Component {
 public:
  static constexpr float kRise = 2.0f;
  static constexpr float kRiseSeconds = 1.5f;
  static constexpr float kTurnSeconds = 3.0f;
  static constexpr float kTurnDegrees = 45.0f;

  // The local position it was created at, and the local height it bobs up to.
  platform::Vector3 startPosition;
  float moveY = 0.0f;

  // Activates or deactivates every cone under `root`, inactive ones included.
  static void SetAllUnder(platform::GameObject& root, bool active);

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace brickvale
