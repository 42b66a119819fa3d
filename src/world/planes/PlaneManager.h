#pragma once

#include <cstdint>

#include "economy/CaughtPackages.h"
#include "foundation/ISaveable.h"
#include "platform/Component.h"
#include "platform/Subscription.h"

namespace brickvale {

// Counts the packages caught from the planes over the whole game (saved, kept through prestiges and
// changes of city) and publishes the count for the missions and the statistics.
class PlaneManager : public platform::Component, public ISaveable, public CaughtPackages {
 public:
  static inline PlaneManager* instance = nullptr;

  PlaneManager();

  int32_t LifetimePackagesCaught() const override { return _lifetimePackagesCaught; }

  SavedProperties& GetSavedProperties() override { return _saved; }
  void OnSaveLoaded() override {}

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  int32_t _lifetimePackagesCaught = 0;
  SavedProperties _saved;
  platform::Subscription _onPackageCaught;
};

}  // namespace brickvale
