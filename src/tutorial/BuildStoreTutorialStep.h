#pragma once

#include "tutorial/PointingTutorialStep.h"

namespace brickvale {

class BusinessBuilding;

// Build a store: the hand over the first store's plot; once it is built, its first customer runs
// across the street while a car brakes for it, and the till rings.
class BuildStoreTutorialStep : public PointingTutorialStep {
 public:
  static constexpr double kSecondPinPause = 0.2;
  static constexpr double kBeforeSceneSeconds = 1.0;
  static constexpr double kAfterSceneSeconds = 0.5;
  static constexpr double kAfterCashSeconds = 0.2;
  static constexpr double kAfterUnlockSeconds = 0.5;
  static constexpr double kFinalPause = 1.05;

  bool IsMet() override;
  std::string_view Name() const override { return "BuildStore"; }

  // The plot of the business record with the lowest ID; null without a map.
  static BusinessBuilding* FirstStorePlot();

 protected:
  Script Lines() const override;
  platform::Transform* Target() override;
  platform::Task Middle() override;

 private:
  // The customer and the car that meets it; throws when they cannot be found or placed.
  platform::Task CustomerScene();
};

}  // namespace brickvale
