#pragma once

#include <cstdint>
#include <string>

#include "platform/TimeSpan.h"

namespace brickvale {

class AssetReader;

// One profit boost of the catalogue: its whole-number factor, its length and the player's stock of it.
struct MultiplierBoost {
  int32_t ID = 0;
  int32_t DisplayOrder = 0;
  int32_t Multiplier = 0;
  int32_t Price = 0;  // gold
  bool BuyAble = false;
  int32_t AmountOwned = 0;
  // Whether the epic research that lengthens boosts applies to this entry.
  bool Boostable = true;
  double BaseMinutes = 0.0;

  MultiplierBoost() = default;
  MultiplierBoost(int32_t id, int32_t displayOrder, int32_t multiplier, int32_t price, bool buyAble,
                  platform::TimeSpan duration);

  // BaseMinutes, lengthened by the research factor when Boostable and the research is loaded.
  platform::TimeSpan Duration() const;
  void SetDuration(platform::TimeSpan duration) { BaseMinutes = duration.TotalMinutes(); }

  std::string MultiplierString() const;
  std::string MultiplierStringWhite() const;
  // The name analytics know the boost by: "x2 min30".
  std::string SimpleString() const;
  std::string MultiplierStringWithTime() const;

  // A catalogue record: the factor at least 1, the price and the minutes not negative.
  static MultiplierBoost Read(AssetReader& record);
};

}  // namespace brickvale
