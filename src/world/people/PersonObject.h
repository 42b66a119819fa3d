#pragma once

#include <cstdint>

#include "world/people/CitizenBase.h"

namespace brickvale {

// A citizen who has just moved to town: it runs from a tram start point to the door of its new house,
// steps inside and is gone. Counted in PeopleManager.RunningPeople from its spawn until it arrives or
// gives up; six taps (after it has sat down once) send it back to the tram while it is still on its way,
// and its house loses the resident.
class PersonObject : public CitizenBase {
 public:
  static constexpr float kMinSpeed = 10.0f;
  static constexpr float kMaxSpeed = 20.0f;
  static constexpr float kStaggerSpeed = 0.2f;
  // An arrival that gave up on its path further than this from the door vanishes where it stands.
  static constexpr float kStepInReach = 2.0f;

  explicit PersonObject(bool isFemale) : CitizenBase(isFemale) {}

  int32_t DestinationHouseId = -1;
  bool _returning = false;

  void MoveToHouseAndSetup(int32_t startId, int32_t destinationHouseID);
  // Running to its house, counted in RunningPeople.
  bool OnItsWay() const { return _moving && !_returning; }

 protected:
  void FixedUpdate() override;
  float StaggerSpeed() const override { return kStaggerSpeed; }
  void OnThirdTapAfterSitting() override;

 private:
  void Arrive();
};

}  // namespace brickvale
