#pragma once

#include <cstddef>
#include <string_view>
#include <vector>

#include "economy/Notification.h"
#include "platform/Component.h"
#include "platform/Handle.h"
#include "platform/Subscription.h"

namespace brickvale {

class NotificationIcon;

// The column of notification icons at the side of the screen: a new notification's icon appears at
// the start point and slides into the column, which closes up whenever an icon leaves it. Icons
// leave when tapped, when their notification is removed, and all of them when a scene loads.
// Positions are screen pixels. Main thread only.
class NotificationsUI : public platform::Component {
 public:
  // Under the panels' curtain: while a panel is open the column waits behind it.
  static constexpr int kCanvasOrder = 5;
  // The pop-up's canvas: over the panels' layer and its curtain.
  static constexpr int kPanelCanvasOrder = 15;

  // Set by the builder before the column wakes.
  platform::Handle<platform::GameObject> notificationsTopPoint;
  platform::Handle<platform::GameObject> notificationsStartPoint;
  platform::Handle<platform::GameObject> notificationsParent;
  // Canvas units between two icons; 0 computes it from the template when created. The column is
  // laid out in the interface's own units, so it keeps its shape when the screen changes size (a
  // screenshot draws at its own size, a window may be resized), icons still sliding included.
  float notificationsInterval = 0.0f;
  float notificationsAnimationTime = 0.35f;
  platform::Handle<platform::GameObject> notificationPanel;

  // Icons in column order, top first.
  const std::vector<platform::Handle<NotificationIcon>>& notificationsIconsList() const { return _icons; }

  // The white picture of a kind's icon; empty for a kind without one.
  static std::string_view IconSprite(NotificationType notificationType);
  // Where the icon at `index` (0 = first) rests: one interval below the one above it, the first one
  // interval below the top.
  static float ColumnY(float topY, float interval, size_t index);
  // The computed interval: the template's height, with a fifth of it for air.
  static float ComputedInterval(float templateHeight);

  // Builds the column on its own kept canvas (right edge, under the HUD's round buttons) and the pop-up
  // on another, and registers the icon template.
  static NotificationsUI& Build();

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  void Show(const Notification& notification);
  void TakeOut(NotificationIcon& icon);
  void CloseIconOf(const Notification& notification);
  void CloseAll();
  void Relay();

  std::vector<platform::Handle<NotificationIcon>> _icons;
  platform::Subscription _onAdded;
  platform::Subscription _onRemoved;
  platform::Subscription _onHide;
  platform::Subscription _onSceneLoaded;
};

}  // namespace brickvale
