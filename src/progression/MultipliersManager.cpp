/*
 * Keeps the player's boost stock, the boosts now running and the advertisement doubler, and
 * restores them from a save. Using a boost moves one unit from the stock into a running entry,
 * with one entry per factor, so repeated use lengthens an entry instead of multiplying it. Running
 * state is just a factor and an end time, and expired entries are filtered out when read. The
 * doubler is held apart and capped at a fixed number of advertisements. On load the catalogue must
 * be rebuilt before the saved stock can be matched to it by id.
 */
#include "progression/MultipliersManager.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>

#include "economy/AssetRegistry.h"
#include "economy/Counters.h"
#include "economy/GoldManager.h"
#include "economy/ItemType.h"
#include "foundation/ZorvTime.h"
#include "progression/BoostsManager.h"
#include "progression/MultipliersData.h"
#include "progression/UpgradesManager.h"

namespace brickvale {

// Each slot receives a function that builds its saved value from the live state, while
// OnSaveLoaded takes the loaded value from the slot's pending member. Expired boosts are left out
// of the save because the first function goes through ActiveMultipliers().
MultipliersManager::MultipliersManager()
    : _activeMultiplierSaves([this] {
        std::vector<MultiplierSave> saves;
        for (const ActiveMultiplier& running : ActiveMultipliers())
          saves.push_back(MultiplierSave{running.Multiplier, running.EndTime});
        return saves;
      }),
      _ownedMultipliers([this] {
        std::vector<KeyIntPair> owned;
        for (const MultiplierBoost& boost : MultiplierBoosts) {
          // Entries without stock are left out. They still load correctly, because the catalogue
          // is rebuilt with every stock at 0 before saved amounts are applied.
          if (boost.AmountOwned > 0) owned.push_back(KeyIntPair{boost.ID, boost.AmountOwned});
        }
        return owned;
      }),
      _adBoostSave([this] { return AdMultiplierSave{TvAdBoost.EndTime}; }) {
  const std::function<bool(const int32_t&)> counter = SavedProperties::NonNegativeInt;
  _saved.Add("OwnedMultipliers", "Permanent", _ownedMultipliers);
  _saved.Add("ActiveMultipliersSave", "Permanent", _activeMultiplierSaves);
  _saved.Add("AdBoostSave", "Permanent", _adBoostSave);
  _saved.Add("MultipliersUsed", "Permanent", MultipliersUsed, counter);
  _saved.Add("TVAdsWatched", "Permanent", TVAdsWatched, counter);
}

// Returns copies, so changing a returned entry does not affect the running boost. Expired entries
// stay in _activeMultipliers and are only skipped here.
std::vector<ActiveMultiplier> MultipliersManager::ActiveMultipliers() const {
  std::vector<ActiveMultiplier> active;
  for (const ActiveMultiplier& running : _activeMultipliers) {
    if (running.IsActive()) active.push_back(running);
  }
  return active;
}

platform::TimeSpan MultipliersManager::FirstEndIn() const {
  platform::TimeSpan first;
  bool any = false;
  for (const ActiveMultiplier& running : ActiveMultipliers()) {
    // The flag is needed because first starts at zero, which no running boost's time left could
    // undercut.
    if (!any || running.TimeLeft() < first) first = running.TimeLeft();
    any = true;
  }
  if (!TvAdBoost.IsActive()) return first;
  // With no boost running, first is still zero, and the one-second test then selects the doubler
  // instead of returning zero.
  if (TvAdBoost.TimeLeft() < first || first < platform::TimeSpan(0, 0, 0, 1)) return TvAdBoost.TimeLeft();
  return first;
}

// The research value counts minutes: 30 of them on the two-hour base give two and a half hours.
platform::TimeSpan MultipliersManager::AdTime() const {
  const double extra =
      UpgradesManager::instance ? UpgradesManager::instance->E_DoublerTimeIncreased.Value : 0.0;
  return _adTimeBase + platform::TimeSpan::FromSeconds(extra * 60.0);
}

// A started advertisement counts as a whole one: at two hours each, 3.5 hours left is 1.75,
// rounded up to 2. The early return avoids dividing by zero when an advertisement is worth no
// time.
int32_t MultipliersManager::AdsCount() const {
  const double perAd = AdTime().TotalHours();
  if (perAd <= 0.0) return 0;
  // Saturated: an edited doubler end or research value must not overflow the count.
  const double count = std::ceil(TvAdBoost.TimeLeft().TotalHours() / perAd);
  constexpr double kMax = std::numeric_limits<int32_t>::max();
  constexpr double kMin = std::numeric_limits<int32_t>::min();
  return static_cast<int32_t>(std::clamp(count, kMin, kMax));
}

bool MultipliersManager::UseMultiplier(MultiplierBoost& boost) {
  if (boost.AmountOwned <= 0) return false;
  // Matching is by factor and not by boost id, so a short and a long boost of the same factor
  // extend one shared entry.
  auto running =
      std::find_if(_activeMultipliers.begin(), _activeMultipliers.end(),
                   [&](const ActiveMultiplier& entry) { return entry.Multiplier == boost.Multiplier; });
  if (running == _activeMultipliers.end()) {
    // A new entry ends now, so the time added below is counted from this moment.
    _activeMultipliers.push_back(ActiveMultiplier{boost.Multiplier, ZorvTime::UTCNow()});
    running = std::prev(_activeMultipliers.end());
  }
  running->AddTime(boost.Duration());
  boost.AmountOwned -= 1;
  MultipliersUsed = Counters::Add(MultipliersUsed, 1);
  if (BoostsManager::Instance) {
    BoostsManager::Instance->LifetimeBoostUsed = Counters::Add(BoostsManager::Instance->LifetimeBoostUsed, 1);
  }
  return true;
}

bool MultipliersManager::BuyMultiplier(MultiplierBoost& boost) {
  if (!GoldManager::instance || GoldManager::instance->Gold < boost.Price) return false;
  // The bought unit passes through the stock, because UseMultiplier refuses a boost with none and
  // takes one away. A stock of 3 becomes 4 and then 3 again.
  boost.AmountOwned = Counters::Add(boost.AmountOwned, 1);
  GoldManager::instance->SubstractGold(boost.Price, ItemType::BoostMultiplier, boost.SimpleString());
  UseMultiplier(boost);
  return true;
}

MultiplierBoost* MultipliersManager::AddMultipliersToOwned(int32_t boostId, int32_t amount) {
  MultiplierBoost* boost = BoostById(boostId);
  if (boost) boost->AmountOwned = Counters::Add(boost->AmountOwned, amount);
  return boost;
}

void MultipliersManager::AddAdBonus() {
  TvAdBoost.AddTime(AdTime());
  // The panel offers no watch once MaxAds are stacked, but a watch may end after the stack has
  // grown meanwhile, and a scenario's ad-doubler watches without the panel: the stack stays within
  // what a load keeps.
  TvAdBoost.EndTime = std::min(TvAdBoost.EndTime, ZorvTime::UTCNow() + LongestAdStack());
  // Counted even when the cap above cut the added time short.
  TVAdsWatched = Counters::Add(TVAdsWatched, 1);
}

// Five advertisements at the two-hour base give ten hours. The multiplication is done on whole
// ticks so that overflow can be detected.
platform::TimeSpan MultipliersManager::LongestAdStack() const {
  int64_t ticks = 0;
  // An edited research value can make one advertisement's time huge: the stack saturates.
  if (__builtin_mul_overflow(AdTime().Ticks(), int64_t{MaxAds}, &ticks))
    return platform::TimeSpan::MaxValue();
  return platform::TimeSpan(ticks);
}

// The pointer leads into MultiplierBoosts and is valid only until that list is next changed, as
// OnSaveLoaded does.
MultiplierBoost* MultipliersManager::BoostById(int32_t id) {
  for (MultiplierBoost& boost : MultiplierBoosts) {
    if (boost.ID == id) return &boost;
  }
  return nullptr;
}

void MultipliersManager::SetupMultipliers(const std::vector<MultiplierSave>& activeMultiplierSaves,
                                          const std::vector<KeyIntPair>& ownedMultipliers,
                                          const AdMultiplierSave& adBoostSave) {
  const platform::DateTime now = ZorvTime::UTCNow();
  _activeMultipliers.clear();
  for (const MultiplierSave& save : activeMultiplierSaves) {
    if (save.Multiplier < 1) continue;
    // Boosts of one factor add up on one entry, so a saved end may lie any number of durations
    // ahead: it comes back as saved. A clock set back cannot stretch it, since the game clock
    // never runs behind the time it saved.
    const platform::DateTime end = save.EndTime;
    // Keeps one entry per factor, which UseMultiplier relies on when it extends the first match.
    auto same =
        std::find_if(_activeMultipliers.begin(), _activeMultipliers.end(),
                     [&](const ActiveMultiplier& entry) { return entry.Multiplier == save.Multiplier; });
    if (same == _activeMultipliers.end()) {
      _activeMultipliers.push_back(ActiveMultiplier{save.Multiplier, end});
    } else {
      same->EndTime = std::max(same->EndTime, end);
    }
  }
  for (const KeyIntPair& pair : ownedMultipliers) {
    // Stock saved for an id no longer in the catalogue is skipped, and a negative amount becomes
    // 0.
    if (MultiplierBoost* boost = BoostById(pair.Key)) boost->AmountOwned = std::max(pair.Value, 0);
  }
  // With a ten-hour limit, a saved end 14 hours ahead comes back as ten hours from now, while an
  // earlier end is kept as it is.
  TvAdBoost.EndTime = std::min(adBoostSave.EndTime, now + LongestAdStack());
}

void MultipliersManager::OnSaveLoaded() {
  // The catalogue is replaced first, because SetupMultipliers looks up the saved stock in it by
  // id.
  MultiplierBoosts.clear();
  for (const MultiplierBoost& entry :
       AssetRegistry::Load<MultipliersData>(MultipliersData::kResourceName).MultiplierBoosts) {
    MultiplierBoost copy(entry.ID, entry.DisplayOrder, entry.Multiplier, entry.Price, entry.BuyAble,
                         entry.Duration());
    MultiplierBoosts.push_back(copy);
  }
  SetupMultipliers(_activeMultiplierSaves.pending, _ownedMultipliers.pending, _adBoostSave.pending);
}

}  // namespace brickvale
