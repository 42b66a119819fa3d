#pragma once

#include <cstdint>

#include "foundation/ISaveable.h"
#include "platform/Component.h"
#include "platform/Event.h"

namespace brickvale {

// The citizen figures the economy reads, and the promote action: a tap brings one citizen into a
// random house with room, drawn from a meter that refills over time; holding the control repeats the
// tap at a rate research unlocks.
class PeopleManager : public platform::Component, public ISaveable {
 public:
  static inline PeopleManager* Instance = nullptr;
  static inline platform::Event<> OnPeopleChanged;
  static inline platform::Event<> OnPromotionChanged;
  // A promoted citizen was given this house (its ID).
  static inline platform::Event<int32_t> OnNewPersonInTown;

  static constexpr int32_t BaseMaxPromotion = 200;
  static constexpr double kPurchasesPerSec = 1.0 / 30.0;  // purchases per citizen per second, before research
  // Seconds between two steps of the meter's refill.
  static constexpr double kRefillInterval = 0.1;
  // The meter rests while the player promotes, until this long after the last attempt.
  static constexpr double kRefillPause = 0.5;
  // The camera ignores pinches for this long after a promote attempt.
  static constexpr double kLockCamSeconds = 0.28;

  PeopleManager();

  bool buttonTapped = false;
  float lastPromoteTime = 0.0f;  // game time of the last promote attempt
  double CurrentPromotion = 0.0;
  int32_t RunningPeople = 0;
  double LifetimePeoplePromotion = 0.0;
  double PeopleTaps = 0.0;

  // The whole part of the citizens summed over the houses.
  double People() const;
  double PurchasesPerSec() const;
  double PurchasesPerMin() const { return PurchasesPerSec() * 60.0; }
  double TotalPurchasesPerSec() const { return PurchasesPerSec() * People(); }
  double MaxPromotion() const;
  float PromotionCapacity() const { return static_cast<float>(CurrentPromotion / MaxPromotion()); }
  double RefillPerSec() const;
  // Promotions per second while the control is held: E_HoldPromotionPerSec without its fraction.
  int32_t HeldPerSec() const;
  // Seconds between held promotions; infinite while HeldPerSec is 0 (holding never promotes).
  float AutoPromotionInterval() const;
  // Game time has reached the last attempt plus 1 ÷ HeldPerSec (a real division); never while
  // HeldPerSec is 0.
  bool CanPromote() const;
  bool LockCam() const;

  void Promote();
  void PromoteTown();
  // Called every frame while the control is held.
  void PromoteHeld();
  void PromoteRelease() { buttonTapped = false; }
  bool CanAddPersonToAnyHouse() const;
  void AddPersonToRandomHouse();
  void NewPersonStartMoving();
  void NewPersonStopMoving();
  void FireOnPeopleChanged() { OnPeopleChanged.Raise(); }
  void FireOnPromotionChanged() { OnPromotionChanged.Raise(); }

  SavedProperties& GetSavedProperties() override { return _saved; }
  void OnSaveLoaded() override {}

 protected:
  void Awake() override { Instance = this; }
  void Start() override;
  void OnDestroy() override {
    if (Instance == this) Instance = nullptr;
  }

 private:
  platform::Task Refill();

  SavedProperties _saved;
};

}  // namespace brickvale
