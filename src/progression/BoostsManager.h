#pragma once

#include <cstdint>
#include <string_view>

#include "economy/IncomeBoost.h"
#include "foundation/ISaveable.h"
#include "platform/Component.h"
#include "platform/Event.h"

namespace brickvale {

// The permanent switches bought in the store (all income ×2, the bank for offline earnings), the
// instant boosts sold for gold, and the one combined multiplier that income is multiplied by.
class BoostsManager : public platform::Component, public ISaveable, public IncomeBoost {
 public:
  static inline BoostsManager* Instance = nullptr;
  // X2Offline was set; the bank on the map listens.
  static inline platform::Event<> OnX2OfflineChanged;

  BoostsManager();

  int32_t LifetimeBoostUsed = 0;
  bool X2Boost = false;

  bool X2Offline() const { return _x2Offline; }
  void SetX2Offline(bool value);

  // The running multipliers active now, the doubler while it runs, and X2Boost, multiplied together.
  double BoostValue() const override { return ProfitBoostValue(); }
  double ProfitBoostValue() const;

  // False, changing nothing, when gold is short. `minutes` only names the purchase for analytics.
  bool BuyInstantCash(double cash, int32_t price, std::string_view minutes);
  bool BuyInstantPeople(double people, int32_t price, std::string_view minutes);

  SavedProperties& GetSavedProperties() override { return _saved; }
  void OnSaveLoaded() override {}

 protected:
  void Awake() override {
    Instance = this;
    IncomeBoost::instance = this;
  }
  void OnDestroy() override {
    if (Instance == this) Instance = nullptr;
    if (IncomeBoost::instance == this) IncomeBoost::instance = nullptr;
  }

 private:
  bool _x2Offline = false;
  SavedProperties _saved;
};

}  // namespace brickvale
