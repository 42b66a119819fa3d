#pragma once

#include "platform/Handle.h"
#include "tutorial/PointingTutorialStep.h"

namespace brickvale {

class VehicleObject;

// Buy a car: the hand over the first car of the map, which then drives at the tutorial's pace; once
// bought, the camera rides along with the first car out while it shows its love and its smile.
class BuyCarTutorialStep : public PointingTutorialStep {
 public:
  // The pace of the car the tutorial points at: slow enough to follow, kept for good.
  static constexpr float kTutorialCarSpeed = 7.5f;
  static constexpr double kLoveAfterSeconds = 1.0;
  static constexpr double kRideSeconds = 5.0;
  static constexpr double kBeforeClosingSeconds = 0.5;

  bool IsMet() override { return AnyCarBought(); }
  std::string_view Name() const override { return "BuyCar"; }

  static bool AnyCarBought();

  // The car of the map's parking slot with the lowest id; null without a map.
  static VehicleObject* FirstCar();
  // The first car out on the streets; null while none drives.
  static VehicleObject* FirstDrivingCar();

 protected:
  Script Lines() const override;
  platform::Transform* Target() override;
  platform::Task Middle() override;
};

}  // namespace brickvale
