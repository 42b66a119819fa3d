#include "tutorial/BuildAnotherHouseTutorialStep.h"

#include <algorithm>

#include "economy/HousesManager.h"
#include "platform/GameObject.h"
#include "platform/TaskWaits.h"
#include "tutorial/FollowHand.h"
#include "tutorial/Tutorial.h"
#include "ui/hud/GUIManager.h"
#include "ui/messages/NotificationIcon.h"
#include "ui/messages/NotificationsUI.h"
#include "world/buildings/HouseBuilding.h"

namespace brickvale {

namespace {

FollowHand* InterfaceHand() {
  return GUIManager::Instance ? FollowHand::Of(GUIManager::Instance->FollowHand.Get()) : nullptr;
}

}  // namespace

bool BuildAnotherHouseTutorialStep::IsMet() {
  const HousesManager* houses = HousesManager::Instance;
  return houses && std::ranges::count_if(houses->Houses, [](const auto& record) { return record.Built; }) > 1;
}

NotificationIcon* BuildAnotherHouseTutorialStep::HouseCapacityIcon() {
  const Tutorial* tutorial = Owner();
  const platform::GameObject* column = tutorial ? tutorial->Notifications.Get() : nullptr;
  const NotificationsUI* notifications = column ? column->GetComponent<NotificationsUI>() : nullptr;
  if (!notifications) return nullptr;
  for (const auto& icon : notifications->notificationsIconsList()) {
    NotificationIcon* shown = icon.Get();
    if (shown && shown->notification().NotificationType == NotificationType::HouseCapacity) return shown;
  }
  return nullptr;
}

platform::Task BuildAnotherHouseTutorialStep::PrepareCoroutine() {
  // House-capacity notices are never added to the column, so the icon this step points at may never
  // come: until it does, the world hand stands over the plot the next house goes on, and the camera
  // glides there once (the player may look elsewhere while saving up for it).
  Tutorial* tutorial = Owner();
  if (HouseBuilding* plot = NextHousePlot(); plot && tutorial && !HouseCapacityIcon()) {
    tutorial->ShowWorldHand(plot->transform().Position());
    GlideCamera(plot->transform().Position());
  }
  co_await platform::WaitUntil([this] { return HouseCapacityIcon() != nullptr || IsMet(); });
  if (tutorial) tutorial->HideHand();
  if (IsMet()) co_return;
  if (FollowHand* hand = InterfaceHand()) hand->ShowHand(HouseCapacityIcon()->gameObject());
  _onOpen = NotificationIcon::OnNotificationOpen.Subscribe([this](const Notification& notification) {
    if (notification.NotificationType == NotificationType::HouseCapacity) _notifOpened = true;
  });
  co_await platform::WaitUntil([this] { return _notifOpened || IsMet(); });
  _onOpen = {};
  if (FollowHand* hand = InterfaceHand()) hand->HideHand();
}

platform::Task BuildAnotherHouseTutorialStep::EndCoroutine() {
  co_await platform::NextFrame{};
}

}  // namespace brickvale
