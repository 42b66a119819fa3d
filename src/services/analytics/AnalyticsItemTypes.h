#pragma once

#include <cstdint>

namespace tessel {

// Why gold changed hands. The gold ledger is told the reason; nothing sends it anywhere.
enum class AnalyticsItemTypes : int32_t {
  ParcelUnlock = 0,
  BoostMultiplier = 1,
  BoostCash = 2,
  BoostPeople = 3,
  IAP = 4,
  ParcelReward = 5,
  Reward = 6,
  BuyParcel = 7,
};

}  // namespace tessel
