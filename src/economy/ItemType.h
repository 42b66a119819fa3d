#pragma once

#include <cstdint>

namespace brickvale {

// What a gold transaction was for, as analytics names it.
enum class ItemType : int32_t {
  ParcelUnlock = 0,
  BoostMultiplier = 1,
  BoostCash = 2,
  BoostPeople = 3,
  IAP = 4,
  ParcelReward = 5,
  Reward = 6,
  BuyParcel = 7,
  Research = 8,  // an epic research level bought in the research panel
};

}  // namespace brickvale
