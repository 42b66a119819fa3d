#pragma once

#include <string>
#include <vector>

#include "platform/Component.h"
#include "platform/TimeSpan.h"

namespace brickvale {

// Reminds the player, while the game is in the background, of what has become ready: a parcel that
// has unlocked (or one waiting to be unlocked), the end of the TV-ad boost and of the income boosts,
// and the daily reward. The reminders are scheduled when the game goes to the background and
// withdrawn when it comes back. A component of the managers' scene.
class LocalNotificationsManager : public platform::Component {
 public:
  static inline LocalNotificationsManager* Instance = nullptr;
  static constexpr const char* _title = "Brickvale";
  // The reminders of things the player has left undone come this soon.
  static constexpr int kForgottenSeconds = 5;

  struct Reminder {
    std::string message;
    platform::TimeSpan delay;
  };

  // Schedules one reminder; one with no delay left is skipped.
  static void SheduleNotification(const std::string& title, const std::string& message,
                                  platform::TimeSpan timeSpan);
  // Withdraws what is pending, then schedules what the rules give now.
  static void CheckNotifications();
  // What the rules give now, in rule order; a rule whose manager is absent gives nothing.
  static std::vector<Reminder> DueReminders();

 protected:
  void Awake() override;
  void Update() override;
  void OnApplicationPause(bool paused) override;
  void OnDestroy() override {
    if (Instance == this) Instance = nullptr;
  }
};

}  // namespace brickvale
