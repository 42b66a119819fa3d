#pragma once

namespace brickvale {

// What the economy needs of the boosts: the one combined multiplier the income of each tick is
// multiplied by. The boosts implement it and publish themselves here while they live.
class IncomeBoost {
 public:
  static inline const IncomeBoost* instance = nullptr;

  virtual double BoostValue() const = 0;

 protected:
  IncomeBoost() = default;
  ~IncomeBoost() = default;
};

}  // namespace brickvale
