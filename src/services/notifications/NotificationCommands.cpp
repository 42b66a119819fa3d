/*
 * Hands the scenario commands a captureless callback, so the reminder text is built when it runs,
 * not at registration.
 */
#include "services/notifications/NotificationCommands.h"

#include "services/notifications/LocalNotificationService.h"

namespace brickvale {

void NotificationCommands::Register(platform::ScenarioCommands& commands) {
  commands.RegisterValue("reminders", [] { return LocalNotificationService::DescribePending(); });
}

}  // namespace brickvale
