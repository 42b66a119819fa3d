#pragma once

#include <cstdint>
#include <vector>

#include "economy/SaveSlot.h"
#include "foundation/AdMultiplierSave.h"
#include "foundation/ISaveable.h"
#include "foundation/KeyIntPair.h"
#include "foundation/MultiplierSave.h"
#include "platform/Component.h"
#include "platform/TimeSpan.h"
#include "progression/ActiveMultiplier.h"
#include "progression/MultiplierBoost.h"

namespace brickvale {

// The profit boosts: the catalogue and the player's stock, the boosts running now and the doubler
// that rewarded advertisements extend. Nothing here keeps a timer: every reader asks the game clock,
// so boosts run on while the game is closed and across cities and prestiges.
class MultipliersManager : public platform::Component, public ISaveable {
 public:
  static inline MultipliersManager* Instance = nullptr;
  // The most advertisements' worth of doubler time that may be stacked.
  static constexpr int32_t MaxAds = 5;

  MultipliersManager();

  std::vector<MultiplierBoost> MultiplierBoosts;
  // The advertisement doubler; never one of the running multipliers.
  ActiveMultiplier TvAdBoost{2, {}};
  int32_t MultipliersUsed = 0;
  int32_t TVAdsWatched = 0;

  // The running multipliers active now, the doubler not among them.
  std::vector<ActiveMultiplier> ActiveMultipliers() const;
  // Until the next running thing ends; zero when nothing runs.
  platform::TimeSpan FirstEndIn() const;
  // The time one advertisement adds to the doubler.
  platform::TimeSpan AdTime() const;
  // Advertisements' worth of time left on the doubler; 0 or less when it is not running.
  int32_t AdsCount() const;

  // Starts one of the stock; false when there is none.
  bool UseMultiplier(MultiplierBoost& boost);
  // Buys one with gold and starts it at once; false, changing nothing, when gold is short.
  bool BuyMultiplier(MultiplierBoost& boost);
  // Adds to the stock of the first entry with that id; nullptr when no entry has it.
  MultiplierBoost* AddMultipliersToOwned(int32_t boostId, int32_t amount);
  // One advertisement's time more on the doubler, never beyond MaxAds advertisements' worth from now.
  void AddAdBonus();
  // MaxAds advertisements' worth of doubler time: the most the doubler may hold.
  platform::TimeSpan LongestAdStack() const;
  MultiplierBoost* BoostById(int32_t id);

  // Restores the saved state. Saved entries are outside input: factors below 1 are dropped, entries
  // of one factor merged (the latest end kept), and an end further ahead than the longest the boost
  // could have been bought for, which only a clock set back produces, is brought back to that bound.
  void SetupMultipliers(const std::vector<MultiplierSave>& activeMultiplierSaves,
                        const std::vector<KeyIntPair>& ownedMultipliers, const AdMultiplierSave& adBoostSave);

  SavedProperties& GetSavedProperties() override { return _saved; }
  void OnSaveLoaded() override;

 protected:
  void Awake() override { Instance = this; }
  void OnDestroy() override {
    if (Instance == this) Instance = nullptr;
  }

 private:
  std::vector<ActiveMultiplier> _activeMultipliers;
  SaveSlot<std::vector<MultiplierSave>> _activeMultiplierSaves;
  SaveSlot<std::vector<KeyIntPair>> _ownedMultipliers;
  SaveSlot<AdMultiplierSave> _adBoostSave;
  platform::TimeSpan _adTimeBase{0, 2, 0, 0};
  SavedProperties _saved;
};

}  // namespace brickvale
