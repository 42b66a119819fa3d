#pragma once

#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "platform/Component.h"
#include "ui/Notification.h"

namespace brickvale {

// The in-game notifications, one per game. The notification column and its panel come with the
// interface; until then this manager keeps every call it receives, in order, so the economy's
// warnings can be checked by tests and seen in a scenario's log.
class NotificationsManager : public platform::Component {
 public:
  static inline NotificationsManager* Instance = nullptr;

  struct Call {
    bool show;  // ShowNotification; otherwise CloseNotificationByType
    NotificationType type;
    NotificationObject notificationObject;
    bool postponeable;
    bool operator==(const Call&) const = default;
    friend std::ostream& operator<<(std::ostream& out, const Call& call) {
      return out << (call.show ? "ShowNotification(" : "CloseNotificationByType(")
                 << static_cast<int>(call.type)
                 << (call.show
                         ? ", \"" + Describe(call.notificationObject) + "\", " + (call.postponeable ? "true" : "false")
                         : "")
                 << ")";
    }
  };

  static std::string Describe(const NotificationObject& object) {
    if (const auto* text = std::get_if<std::string>(&object)) return *text;
    return std::holds_alternative<std::monostate>(object) ? std::string() : std::string("a reward");
  }

  // True: the notification was taken.
  bool ShowNotification(NotificationType notificationType, NotificationObject notificationObject,
                        bool postponeable) {
    _calls.push_back({true, notificationType, std::move(notificationObject), postponeable});
    return true;
  }
  void CloseNotificationByType(NotificationType notificationType) {
    _calls.push_back({false, notificationType, std::string(), false});
  }

  const std::vector<Call>& Calls() const { return _calls; }
  void ClearCalls() { _calls.clear(); }

 protected:
  void Awake() override { Instance = this; }
  void OnDestroy() override {
    if (Instance == this) Instance = nullptr;
  }

 private:
  std::vector<Call> _calls;
};

}  // namespace brickvale
