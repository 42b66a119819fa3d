#pragma once

#include <cstdint>

namespace brickvale {

// The packages the player has caught from the planes over the city, over the whole game. The planes
// keep the count (saved, surviving prestige and city changes) and publish themselves here while they
// live, so the missions and the statistics read it without knowing the world. While no planes fly
// (during a change of city, or in a game without them) there is nothing to read and the count is 0.
class CaughtPackages {
 public:
  static inline const CaughtPackages* instance = nullptr;

  virtual int32_t LifetimePackagesCaught() const = 0;

  // The count now; 0 while nothing publishes one.
  static int32_t Current() { return instance ? instance->LifetimePackagesCaught() : 0; }

 protected:
  CaughtPackages() = default;
  ~CaughtPackages() = default;
};

}  // namespace brickvale
