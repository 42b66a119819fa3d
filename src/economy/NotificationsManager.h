#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "economy/Notification.h"
#include "platform/Component.h"
#include "platform/Event.h"
#include "platform/Subscription.h"

namespace brickvale {

// The in-game notifications, one manager per game (it lives in the kept interface scene): the list of
// live notifications and the rules for adding one. The icon column and the pop-up follow the list
// through the two events. Main thread only.
//
// Rules, in this order: at most NOTIFICATION_MAXNUM live notifications; before the player has
// completed the first mission a postponeable notification is put on hold and offered again once a
// second by one repeating call; house-capacity notices are never added. A scene load (a change of city)
// clears the list and the hold: every raiser of the old city is gone and its notices with it.
class NotificationsManager : public platform::Component {
 public:
  static constexpr int NOTIFICATION_MAXNUM = 5;

  static inline NotificationsManager* Instance = nullptr;

  // A notification entered the list / left it (its panel hid, its kind was closed, a scene loaded).
  static inline platform::Event<const Notification&> OnNotificationAdded;
  static inline platform::Event<const Notification&> OnNotificationRemoved;

  // One notification waiting for the first mission to be completed.
  struct PendingNotification {
    NotificationType Type;
    NotificationObject Object;
    bool operator==(const PendingNotification&) const = default;
  };

  // True when the notification was added or put on hold; false when it is refused (the list is full,
  // the hold is full, or the kind is never shown). Refusals are logged with the notice's kind.
  bool ShowNotification(NotificationType notificationType, NotificationObject notificationObject,
                        bool postponeable);
  // Removes the notification with this ID from the list; nothing when it is not there.
  void CloseNotification(const Notification& notification);
  // Removes every live and every waiting notification of this kind; their icons close with them.
  void CloseNotificationByType(NotificationType notificationType);

  // Live notifications in order of arrival, and the ones on hold in order of raising.
  const std::vector<Notification>& Notifications() const { return _notifications; }
  const std::vector<PendingNotification>& PendingNotifications() const { return _pending; }

  // Whether notifications may be shown yet: the first mission of the missions list is completed.
  // False while the missions manager is absent (during a change of city); true for an empty list,
  // where no mission can ever open the way.
  static bool FirstMissionCompleted();

  // The kind's name as the code spells it ("BusinessCapacity").
  static std::string_view TypeName(NotificationType notificationType);
  // A payload for the log: its text, the reward's text or nothing.
  static std::string Describe(const NotificationObject& notificationObject);

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  bool Hold(NotificationType notificationType, NotificationObject notificationObject);
  bool Add(NotificationType notificationType, NotificationObject notificationObject);
  void Refuse(NotificationType notificationType, const NotificationObject& notificationObject,
              std::string_view reason);
  void RemoveAt(size_t index);
  void ClearAll();
  void RetryPending();

  int32_t _lastNotificationId = 0;
  std::vector<Notification> _notifications;
  std::vector<PendingNotification> _pending;
  std::string _lastRefusal;
  platform::Subscription _onSceneLoaded;
};

}  // namespace brickvale
