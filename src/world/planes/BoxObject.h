#pragma once

#include <string>

#include "platform/Component.h"
#include "platform/Task.h"
#include "progression/ICReward.h"

namespace brickvale {

// The package a plane carries. Dropped with its reward, it leaves the plane where it is, falls to the
// ground, shows and gives the reward where it lands, and is gone half a second later.
class BoxObject : public platform::Component {
 public:
  // The fall takes this many seconds per unit of height above 9.
  static constexpr float kFallSecondsPerUnit = 0.08f;
  static constexpr float kFallReferenceHeight = 9.0f;
  static constexpr float kGoneAfterLanding = 0.5f;
  // Where dropped packages go, under the city's root, so a falling one keeps a path of its own.
  static constexpr const char* kFallenParent = "Packages";

  // How long a package dropped at `height` falls: |height − 9| × 0.08 s.
  static float FallSeconds(float height);

  ICReward reward;

  // Keeps `dropped`, detaches the package from its plane (keeping its place in the world) under the
  // city's "Packages", named `name`, and lets it fall.
  void SetUp(const ICReward& dropped, const std::string& name);
  bool Landed() const { return _landed; }

 private:
  void Land();
  platform::Task GoneAfterLanding();

  bool _landed = false;
};

}  // namespace brickvale
