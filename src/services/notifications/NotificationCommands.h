#pragma once

#include "platform/ScenarioCommands.h"

namespace brickvale {

// The scenario value `reminders`: the pending local notifications, earliest first.
class NotificationCommands {
 public:
  static void Register(platform::ScenarioCommands& commands);
};

}  // namespace brickvale
