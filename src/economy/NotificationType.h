/*
 * Numbers the notification kinds, by which the notifications manager closes notices, turns away
 * house-capacity ones and names refusals in its log.
 */
#pragma once

#include <cstdint>

namespace brickvale {

// The kinds of in-game notification.
enum class NotificationType : int32_t {
  DailyGift = 0,
  RandomGift = 1,
  RewardedAd = 2,
  MissionCompleted = 3,
  Ranking = 4,
  ResearchInfo = 5,
  SharePicture = 6,
  HouseCapacity = 7,
  BusinessCapacity = 8,
  VehicleCapacity = 9,
  UpgradeCity = 10,
  SpecialDelivery = 11,
};

}  // namespace brickvale
