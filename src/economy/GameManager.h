#pragma once

#include "economy/Emojis.h"
#include "foundation/ISaveable.h"
#include "platform/Component.h"
#include "platform/Event.h"
#include "platform/Subscription.h"

namespace brickvale {

// The city's cash book and its clock of income: the money to spend, the running totals of what was
// ever earned, the base income per second, and the income tick that credits it twenty times a
// second. Every purchase is paid through it and every money reward credited through it. It also
// leaves the city when the player moves on or prestiges.
class GameManager : public platform::Component, public ISaveable {
 public:
  static inline GameManager* instance = nullptr;
  // Money changed through AddMoney or SubstractMoney.
  static inline platform::Event<> OnMoneyChanged;

  // Seconds between two credits of the income tick.
  static constexpr double kIncomeInterval = 0.05;

  GameManager();

  const Emojis* emojis = nullptr;  // the speech bubbles' pictures, loaded when the ledger is created
  double Money = 0.0;
  double CityEarnings = 0.0;
  double PrestigeEarnings = 0.0;
  double LifetimeEarnigns = 0.0;
  double CityPurchasesMade = 0.0;
  double BestCityValue = 0.0;

  // The base income per second (no boosts, no running bonus):
  // min(People × PurchasesPerSec, min(VehiclesCapacity, BusinessesCapacity)) × PurchaseValue.
  double MoneyPerSec() const { return CalculateMoneyPerSec(); }
  double CalculateMoneyPerSec() const;

  // Credits the amount to Money and the three earnings totals, raises BestCityValue to the city value
  // of this moment, and raises OnMoneyChanged. A non-finite amount is logged and ignored, and a
  // non-finite city value never enters BestCityValue: one bad number must not poison the
  // permanent totals.
  void AddMoney(double amount);
  // Money −= amount, with no check and no floor (callers check first), then OnMoneyChanged. A
  // non-finite amount is logged and ignored.
  void SubstractMoney(double amount);
  bool CanBuild(double price) const { return price <= Money; }
  // CityPurchasesMade += every citizen's purchases in `interval` seconds; the income tick calls it.
  void AddPurchases(float interval);

  SavedProperties& GetSavedProperties() override { return _saved; }
  // The balancing bot starts every city with no money.
  void OnSaveLoaded() override;

 protected:
  void Awake() override;
  // Listens for the two ways of leaving the city while enabled.
  void OnEnable() override;
  void OnDisable() override;
  void Start() override;
  void OnDestroy() override;
  // Time in the background is paid by offline earnings; the first tick after a return must not pay
  // it again, so the tick's clock starts over at the return.
  void OnApplicationPause(bool paused) override;
  void Update() override;

 private:
  platform::Task IncomeTick();
  // The camera, the buildings and several panels listen to the gestures of the ledger's touch input.
  // Both the tick's start and every scene load come here, so the object ends with exactly one input,
  // picking Data.TouchPickableLayers (every layer while no Data registry is loaded).
  void RefreshTouchInput();
  platform::Task RefreshTouchInputNextFrame();
  // The player moved on (CityManager has made the next city current): forget the City records and
  // load the next city's scene in place of this one.
  void OnCityPrestige();
  // A prestige: keep only the Permanent records and start again in the first city.
  void OnPrestige();

  // Real time (seconds since start, unscaled) of the last credit.
  float _lastAdded = 0.0f;
  // The application came back from the background and the tick's clock has not started over yet.
  bool _resumed = false;
  SavedProperties _saved;
  platform::Subscription _sceneLoaded;
  platform::Subscription _cityPrestige;
  platform::Subscription _prestige;
};

}  // namespace brickvale
