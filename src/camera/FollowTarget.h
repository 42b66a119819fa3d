#pragma once

#include "platform/Component.h"
#include "platform/GameObject.h"
#include "platform/Handle.h"

namespace brickvale {

// Trails `target` across the ground each physics step, keeping the x and z offset it had at start
// and its own height. Each step closes the fraction (step time x kCatchUpPerSecond) of the gap.
class FollowTarget : public platform::Component {
 public:
  static constexpr float kCatchUpPerSecond = 20.0f;

  platform::Handle<platform::GameObject> target;

 protected:
  void Start() override;
  void FixedUpdate() override;

 private:
  float _offsetX = 0.0f;
  float _offsetZ = 0.0f;
};

}  // namespace brickvale
