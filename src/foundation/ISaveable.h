#pragma once

#include "foundation/SavedProperties.h"

namespace brickvale {

// A manager whose state the save store keeps. The store writes the stored values into the
// properties, then calls OnSaveLoaded on every saveable, in the order they lie under SaveableObjects.
class ISaveable {
 public:
  virtual ~ISaveable() = default;
  virtual SavedProperties& GetSavedProperties() = 0;
  virtual void OnSaveLoaded() = 0;
};

}  // namespace brickvale
