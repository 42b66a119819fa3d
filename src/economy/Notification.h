#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <variant>

#include "economy/NotificationReward.h"
#include "economy/NotificationType.h"

namespace brickvale {

// What a notification carries: nothing (the research tip), a text (the capacity warnings) or the
// reward a gift notification gives.
using NotificationObject = std::variant<std::monostate, std::string, std::shared_ptr<NotificationReward>>;

// One live notification; the manager numbers them from 1.
struct Notification {
  int32_t ID = 0;
  brickvale::NotificationType NotificationType = brickvale::NotificationType::DailyGift;
  brickvale::NotificationObject NotificationObject;
};

}  // namespace brickvale
