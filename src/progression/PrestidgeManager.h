#pragma once

#include <cstdint>

#include "economy/PrestigeBonus.h"
#include "foundation/ISaveable.h"
#include "platform/Component.h"
#include "platform/Event.h"

namespace brickvale {

// Prestige, the game's long reset: the player gives up the run (every city's progress, money, common
// research, the current city) and starts again in the first city, for prestige points that raise
// all future income. The points come from the money earned since the last prestige, on a strongly
// diminishing curve. The reset itself is the money ledger's, which listens to OnPrestige; the ledger
// sees prestige only through PrestigeBonus.
class PrestidgeManager : public platform::Component, public ISaveable, public PrestigeBonus {
 public:
  static inline PrestidgeManager* instance = nullptr;

  static constexpr double ZP = 0.1;         // income bonus of one point with no research
  static constexpr double START = 1000000;  // earnings unit of the points curve
  static constexpr double W = 0.15;         // exponent of the points curve

  PrestidgeManager();

  // Both Permanent.
  int32_t Prestiges = 0;
  double PrestigePoints = 0.0;

  // The income bonus of one point as a fraction: ZP + (E_PrestigeBonusIncreased − 1).
  double PrestigePointValue() const;
  // The whole percent of one point. A product that lies within 1e-9 of a whole percent counts as that
  // percent, so 0.1 + 0.15 reads 25, not 24.
  double PrestigePointPercentValue() const;
  // PrestigePoints × PrestigePointValue + 1: the factor on all income.
  double TotalPrestigeMultiplier() const override { return PrestigePoints * PrestigePointValue() + 1.0; }
  // PrestigePoints × PrestigePointPercentValue.
  double TotalPrestigePercentValue() const { return PrestigePoints * PrestigePointPercentValue(); }
  // floor((PrestigeEarnings ÷ START) ^ W); 0 without a ledger or with earnings that are not a
  // finite amount of 0 or more.
  double CalculatePrestidgeCollect() const;
  double PrestigePointsToCollect() const { return CalculatePrestidgeCollect(); }
  // floor(CalculatePrestidgeCollect() × E_MorePrestigeWhenPrestige).
  double PrestigePointsToCollectWithBonus() const;
  // A mission rewarding prestige points has been completed and at least one point can be collected;
  // false once a prestige has started.
  bool PrestigeAvailable() const;

  // Adds the points collectable now, counts the prestige and raises OnPrestige. Once a prestige (or a
  // move to the next city) has started, further calls do nothing until the next city scene, whose
  // fresh manager accepts them again.
  void Prestige();
  // Adds the points, nothing else: no reset and no prestige counted. Points that are not a finite
  // number of 0 or more are ignored.
  void GivePrestigePoints(double points);
  void AddPrestigePoints(double points) { GivePrestigePoints(points); }

  SavedProperties& GetSavedProperties() override { return _saved; }
  void OnSaveLoaded() override {}

 protected:
  void Awake() override {
    instance = this;
    PrestigeBonus::instance = this;
  }
  void OnDestroy() override {
    if (instance == this) instance = nullptr;
    if (PrestigeBonus::instance == this) PrestigeBonus::instance = nullptr;
  }

 private:
  // Whether a reset of the run (a prestige or a move to the next city) is under way.
  bool ResetUnderWay() const;

  bool _prestiging = false;
  SavedProperties _saved;
};

}  // namespace brickvale
