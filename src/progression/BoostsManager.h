#pragma once

#include "platform/Component.h"

namespace brickvale {

// The income multipliers and boosts. They come with their own issue; until then no boost can run, so
// the combined multiplier the income tick reads is 1. Tests set another value to check the tick.
class BoostsManager : public platform::Component {
 public:
  static inline BoostsManager* Instance = nullptr;

  // The one combined income multiplier.
  double BoostValue() const { return _boostValue; }
  void SetBoostValue(double value) { _boostValue = value; }

 protected:
  void Awake() override { Instance = this; }
  void OnDestroy() override {
    if (Instance == this) Instance = nullptr;
  }

 private:
  double _boostValue = 1.0;
};

}  // namespace brickvale
