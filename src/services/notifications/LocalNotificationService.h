#pragma once

#include <string>
#include <vector>

#include "platform/DateTime.h"
#include "platform/Event.h"
#include "platform/TimeSpan.h"

namespace brickvale {

// The device's local notifications, kept in the key-value store so that a reminder scheduled when
// the game goes to the background is still there when it comes back or starts again. A reminder
// falls due by the device's wall clock; the game delivers the due ones while it runs (the window
// shows them) and when it returns to the foreground. A desktop notification service is not used.
// Main thread only.
class LocalNotificationService {
 public:
  struct Reminder {
    std::string title;
    std::string body;
    platform::DateTime due;
  };

  static constexpr const char* kPendingKey = "local_notifications_pending";
  static constexpr const char* kDeliveredKey = "local_notifications_delivered";

  // Reads what the store holds; a stored list that cannot be read is dropped with a log line.
  static void Initialize();
  // False, and nothing is scheduled, for a delay of zero or less.
  static bool Schedule(const std::string& title, const std::string& body, platform::TimeSpan delay);
  static void CancelAllPending();
  static void ClearDelivered();
  // Delivers every pending reminder whose time has come, earliest first: each moves to the delivered
  // ones and OnDelivered is raised for it. Returns how many.
  static int DeliverDue();

  static const std::vector<Reminder>& Pending();
  static const std::vector<Reminder>& Delivered();

  // "HH:MM:SS title: body" per pending reminder (the time until it falls due), earliest first, joined
  // by "; " on one line; "none" when there is none.
  static std::string DescribePending();

  static inline platform::Event<const Reminder&> OnDelivered;
};

}  // namespace brickvale
