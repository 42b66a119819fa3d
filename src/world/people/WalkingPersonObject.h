#pragma once

#include <cstdint>

#include "world/people/CitizenBase.h"

namespace brickvale {

// A citizen out shopping: it steps out of a well-populated house, walks to a built business and goes
// in. Six taps (after it has sat down once) scare it: it runs off three times as fast and vanishes
// when it gets there instead of going in.
class WalkingPersonObject : public CitizenBase {
 public:
  static constexpr std::string_view WalkLoop = "run@loop";
  static constexpr float kMinSpeed = 5.0f;
  static constexpr float kMaxSpeed = 10.0f;
  static constexpr float kStaggerSpeed = 0.5f;
  static constexpr float kPanicFactor = 3.0f;

  explicit WalkingPersonObject(bool isFemale) : CitizenBase(isFemale) {}

  int32_t StartHouseId = -1;
  int32_t DestinationBusinessId = -1;
  bool _running = false;

  void MoveToBusinessAndSetup(int32_t startHouseID, int32_t destinationBusinessID);

 protected:
  void FixedUpdate() override;
  float StaggerSpeed() const override { return kStaggerSpeed; }
  void OnThirdTapAfterSitting() override;

 private:
  void Arrive();
};

}  // namespace brickvale
