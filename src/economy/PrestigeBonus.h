#pragma once

#include "platform/Event.h"

namespace brickvale {

// What the economy needs of prestige: the factor the points put on all income, and the moment a
// prestige resets the run, when the money ledger starts again. Prestige implements it and publishes
// itself here while it lives.
class PrestigeBonus {
 public:
  static inline const PrestigeBonus* instance = nullptr;
  // A prestige was made: the points are added and the run is about to restart.
  static inline platform::Event<> OnPrestige;

  // The factor on all income, 1 with no points.
  virtual double TotalPrestigeMultiplier() const = 0;

 protected:
  PrestigeBonus() = default;
  ~PrestigeBonus() = default;
};

}  // namespace brickvale
