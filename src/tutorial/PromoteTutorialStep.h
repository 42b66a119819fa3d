#pragma once

#include <string>

#include "tutorial/TutorialStepBase.h"

namespace brickvale {

class HouseBuilding;

// Invite citizens: the promote button comes back with the hands on it while a pinned card counts
// down the citizens still to invite, and the camera follows the first one home from the tram.
class PromoteTutorialStep : public TutorialStepBase {
 public:
  static constexpr int PeopleToInvite = 25;
  static constexpr float kViewSize = 20.0f;
  // The view of a house plot, as the house step has it.
  static constexpr float kHouseViewSize = 18.0f;

  platform::Task PrepareCoroutine() override;
  platform::Task EndCoroutine() override;
  bool IsMet() override;
  void PrePrepare() override;
  std::string_view Name() const override { return "Promote"; }

  // Still to invite, never below 0: 25 less the citizens invited so far (whole ones).
  static int Remaining();
  // "Invite {0}{1}": the number, then the citizens' icon.
  static std::string InviteText(int remaining);
  // The plot of the unbuilt house with the lowest ID, while every built house is full; null otherwise.
  static HouseBuilding* HousePlotWanted();

 private:
  // Once a frame: the card's number follows the invitations, until it has shown 0.
  platform::Task Counter();
  platform::Task FollowFirstCitizen();
  // While the houses have no room, invites are refused and no notice says why (house-capacity
  // notices never show): the world hand points at the next house to build instead of the promote
  // control, until a house has room again.
  platform::Task LeadToANewHouse();
};

}  // namespace brickvale
