#pragma once

#include "foundation/ISaveable.h"
#include "platform/Component.h"
#include "platform/DateTime.h"
#include "platform/Event.h"
#include "platform/Subscription.h"
#include "platform/Task.h"
#include "platform/TimeSpan.h"

namespace brickvale {

// Pays for the time the game was closed or in the background: the income of the absence at the
// offline quality, raised by the boosts that ran meanwhile, and the citizens born into the houses.
// Up to a minute is credited silently; a longer absence waits as a reward the player collects, and may
// double once. It is computed when the city's saveables have all loaded and on every return from the
// background. Nothing of it is saved.
class OfflineManager : public platform::Component, public ISaveable {
 public:
  static inline OfflineManager* Instance = nullptr;
  // A reward is ready to show, or was doubled.
  static inline platform::Event<> OnOfflineIncome;

  static constexpr double BaseIncomeRatio = 0.2;
  static constexpr double BaseBirthsRatio = 0.2;
  // Absences up to this long are credited at once, at the full rate.
  static constexpr double kSilentSeconds = 60.0;

  bool WaitindToCollect = false;
  const platform::TimeSpan BaseMaxOffline{0, 2, 0, 0};
  platform::TimeSpan OfflineTimeSpan;
  bool CanDouble = false;
  double Money = 0.0;
  double People = 0.0;
  double MaxPeoplePerHouse = 0.0;

  // 2 with the bank, else 1.
  double BankIncomeMultiplier() const;
  double OfflineIncomeRatio() const;
  double OfflineBirthsRatio() const;
  platform::TimeSpan MaxOfflineTimeSpan() const;

  // The absence the game clock measured since its save.
  void GiveOfflineEarnings();
  // The same for an absence of that length that began at `saveTime`.
  void GiveOfflineEarnings(platform::TimeSpan absence, platform::DateTime saveTime);
  // The money of the absence; nothing for an absence of zero or less.
  double CalculateOfflineMoney(platform::TimeSpan offlineTimeSpan, platform::DateTime saveTime) const;
  // Credits the waiting reward; nothing when none waits.
  void Collect();
  // Doubles the waiting reward, once; nothing when none waits or it was doubled.
  void Double();

  SavedProperties& GetSavedProperties() override { return _saved; }
  void OnSaveLoaded() override {}

 protected:
  void Awake() override;
  void OnDestroy() override;
  void OnApplicationPause(bool paused) override;

 private:
  // The game clock re-anchors on the same return: read it a frame later, whichever hears it first.
  platform::Task GiveOfflineEarningsNextFrame();

  SavedProperties _saved;
  platform::Subscription _loadCompleted;
};

}  // namespace brickvale
