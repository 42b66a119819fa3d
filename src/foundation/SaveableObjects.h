#pragma once

#include "platform/Component.h"

namespace brickvale {

// The root of a city scene's saveable managers: the save store walks the tree under it, depth
// first, in scene order, and that order is the order of the saved records and of OnSaveLoaded.
class SaveableObjects : public platform::Component {
 public:
  // The live root, or nullptr while no city scene holds one.
  static inline SaveableObjects* Instance = nullptr;

 protected:
  void Awake() override { Instance = this; }
  void OnDestroy() override {
    if (Instance == this) Instance = nullptr;
  }
};

}  // namespace brickvale
