/*
 * Holds one shared palette of opaque default colours, reached through Instance while the component
 * lives.
 */
#pragma once

#include "platform/Color.h"
#include "platform/Component.h"

namespace brickvale {

// The interface's named colours, set by the scene's builder.
class Colors : public platform::Component {
 public:
  static inline Colors* Instance = nullptr;

  platform::Color ParcelCommon{0.55f, 0.78f, 0.35f, 1.0f};
  platform::Color ParcelRare{0.20f, 0.56f, 0.90f, 1.0f};
  platform::Color ParcelEpic{0.64f, 0.36f, 0.90f, 1.0f};
  platform::Color Text{0.035f, 0.125f, 0.21f, 1.0f};
  platform::Color RedText{0.90f, 0.16f, 0.16f, 1.0f};
  platform::Color NormalRewardColor{1.0f, 1.0f, 1.0f, 1.0f};
  platform::Color AvailableRewardColor{1.0f, 0.77f, 0.26f, 1.0f};
  // Starts with the same values as ParcelRare but is a separate field, so changing one leaves the
  // other.
  platform::Color SpecialRewardColor{0.20f, 0.56f, 0.90f, 1.0f};

 protected:
  void Awake() override { Instance = this; }
  void OnDestroy() override {
    // An older instance destroyed late must not clear a newer one.
    if (Instance == this) Instance = nullptr;
  }
};

}  // namespace brickvale
