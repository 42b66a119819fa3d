#pragma once

#include "platform/Subscription.h"
#include "tutorial/TutorialStepBase.h"

namespace brickvale {

class NotificationIcon;

// Build another house: once a house-capacity notice shows in the notification column, the hand
// points at it until the player opens it; the step is met by a second house. House-capacity
// notices are never added to the column, so until one shows the world hand points at the next
// house's plot, and the step also ends as soon as the second house stands.
class BuildAnotherHouseTutorialStep : public TutorialStepBase {
 public:
  platform::Task PrepareCoroutine() override;
  platform::Task EndCoroutine() override;
  bool IsMet() override;
  std::string_view Name() const override { return "BuildAnotherHouse"; }

 protected:
  void OnDestroy() override { _onOpen = {}; }

 private:
  // The first icon of the column that carries a house-capacity notice; null while none does.
  static NotificationIcon* HouseCapacityIcon();

  bool _notifOpened = false;
  platform::Subscription _onOpen;
};

}  // namespace brickvale
