#pragma once

#include <cstdint>
#include <string>

#include "platform/Component.h"

namespace brickvale {

// Scene-held references to design data, set by the scene's builder.
class Data : public platform::Component {
 public:
  // The one live instance, or nullptr while no scene holds one.
  static inline Data* Instance = nullptr;

  // Resource name of the daily-rewards data asset.
  std::string DailyRewards;
  // The 3-D layers that touches may pick (bit n = layer n).
  uint32_t TouchPickableLayers = 0;

 protected:
  void Awake() override { Instance = this; }
  void OnDestroy() override {
    if (Instance == this) Instance = nullptr;
  }
};

}  // namespace brickvale
