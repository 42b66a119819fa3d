#pragma once

#include "tutorial/PointingTutorialStep.h"

namespace brickvale {

class HouseBuilding;

// Build a house: the hand over the first house's plot; once it is up, the camera stays on it a
// moment before the closing card says that houses bring citizens.
class BuildHouseTutorialStep : public PointingTutorialStep {
 public:
  static constexpr double kSecondPinPause = 0.2;
  static constexpr double kLookSeconds = 1.0 + 1.5;
  static constexpr double kAfterUnlockSeconds = 0.5;
  static constexpr double kFinalPause = 1.05;

  bool IsMet() override;
  std::string_view Name() const override { return "BuildHouse"; }

  // The plot of the house record with the lowest ID; null without a map.
  static HouseBuilding* FirstHousePlot();

 protected:
  Script Lines() const override;
  platform::Transform* Target() override;
  platform::Task Middle() override;
};

}  // namespace brickvale
