#pragma once

#include <cstdint>

#include "platform/Component.h"
#include "platform/Event.h"
#include "progression/UpgradesManager.h"

namespace brickvale {

// Prestige: giving up the run for points that raise all income. It comes with its own issue; until
// then nothing gives points and nothing raises OnPrestige, so the multiplier stays 1. The money
// ledger already reacts to OnPrestige, and tests raise it to check that reaction.
class PrestidgeManager : public platform::Component {
 public:
  static inline PrestidgeManager* instance = nullptr;
  static inline platform::Event<> OnPrestige;

  int32_t Prestiges = 0;
  double PrestigePoints = 0.0;

  // The value of one point: 0.1 + (E_PrestigeBonusIncreased − 1).
  double PrestigePointValue() const {
    return 0.1 + (UpgradesManager::instance->E_PrestigeBonusIncreased.Value - 1.0);
  }
  // PrestigePoints × PrestigePointValue + 1: the factor on all income.
  double TotalPrestigeMultiplier() const { return PrestigePoints * PrestigePointValue() + 1.0; }

 protected:
  void Awake() override { instance = this; }
  void OnDestroy() override {
    if (instance == this) instance = nullptr;
  }
};

}  // namespace brickvale
