#pragma once

#include "platform/Component.h"

namespace brickvale {

// The first component of the start-up scene: fixes the frame rate, keeps its object for the whole
// run and starts the application service, which starts the device information and analytics.
class GameInit : public platform::Component {
 public:
  static inline GameInit* Instance = nullptr;
  static constexpr int kTargetFrameRate = 60;

 protected:
  void Awake() override;
  void OnDestroy() override {
    if (Instance == this) Instance = nullptr;
  }
};

}  // namespace brickvale
