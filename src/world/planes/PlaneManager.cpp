/*
 * Keeps the saved lifetime count of caught packages, raising it by one on each catch event between
 * Awake and OnDestroy.
 */
#include "world/planes/PlaneManager.h"

#include <functional>

#include "economy/Counters.h"
#include "world/planes/PlaneObject.h"

namespace brickvale {

PlaneManager::PlaneManager() {
  _saved.Add("LifetimePackagesCaught", "Permanent", _lifetimePackagesCaught,
             std::function<bool(const int32_t&)>(SavedProperties::NonNegativeInt));
}

void PlaneManager::Awake() {
  instance = this;
  CaughtPackages::instance = this;
  _onPackageCaught = PlaneObject::OnPackageCaught.Subscribe(
      [this] { _lifetimePackagesCaught = Counters::Add(_lifetimePackagesCaught, 1); });
}

void PlaneManager::OnDestroy() {
  _onPackageCaught.Reset();
  // Each pointer is cleared only if it still names this object, so a successor stays registered.
  if (instance == this) instance = nullptr;
  if (CaughtPackages::instance == this) CaughtPackages::instance = nullptr;
}

}  // namespace brickvale
