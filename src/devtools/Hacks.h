#pragma once

namespace brickvale {

// What the cheat panel's buttons do to the running game, at once. Each does nothing without a city.
class Hacks {
 public:
  static constexpr double kMoney = 1000000;
  static constexpr int kGold = 100;
  // FakeLoad's state: every house but the last two, with this many citizens each (as many as fit), every
  // business but the last three, every vehicle but the last two.
  static constexpr double kFakeLoadPeople = 250;
  static constexpr int kFakeLoadHousesLeft = 2;
  static constexpr int kFakeLoadBusinessesLeft = 3;
  static constexpr int kFakeLoadVehiclesLeft = 2;

  static void AddMoney();
  static void AddGold();
  static void ShowRandomGift();
  // The application goes to the background for `seconds` and comes back: offline earnings, parcels,
  // boosts and daily gifts see the time pass as after a real absence.
  static void SkipTime(double seconds);
  // Claims the current mission whatever its progress, with its reward.
  static void CompleteMission();
  static void Save();
  // Clears every key of the store, settings included, and starts a new game in the first city.
  static void ResetPlayerPrefs();
  // Clears the store, then builds a late state of the current city (above), saves and reloads it.
  static void FakeLoad();

 private:
  static bool CityRuns();
};

}  // namespace brickvale
