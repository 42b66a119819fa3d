#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <vector>

#include "foundation/ParcelType.h"

namespace brickvale {

// What one opened parcel gives, drawn when it is opened.
struct ParcelReward {
  // A profit boost of the catalogue and the chance of drawing it.
  struct BoostWeight {
    int32_t id;
    double weight;
  };
  static constexpr std::array<BoostWeight, 3> RareBoosts{{{0, 0.5}, {6, 0.3}, {8, 0.2}}};
  static constexpr std::array<BoostWeight, 4> EpicBoosts{{{6, 0.3}, {7, 0.3}, {8, 0.2}, {9, 0.2}}};

  int32_t Gold = 0;
  double Money = 0.0;
  // How many random epic research levels it grants.
  int32_t Research = 0;
  // Profit-boost catalogue ids, one stock each.
  std::vector<int32_t> BoostsIDs;

  // A fresh draw for a parcel of that type, from the base income and the running boosts now.
  static ParcelReward RewardByType(ParcelType type);
  // Walks the table adding the weights and returns the first id whose running sum reaches `v`
  // (drawn uniformly in [0, 1] when not given); 0 when none does.
  static int32_t DrawBoost(std::span<const BoostWeight> table);
  static int32_t DrawBoost(std::span<const BoostWeight> table, double v);
};

}  // namespace brickvale
