/*
 * Plays the mission list one mission at a time: it picks the unfinished one with the lowest ID,
 * measures it against counters owned by other managers, and on completion gives the reward and
 * moves on. Some kinds count from a StartValue noted when the mission became current, others
 * compare a running total with the target. Loading rebuilds the list from the asset data, lays the
 * saved records over it and then chooses the current mission, in that order. Progress is a
 * fraction, where 1 or more means the goal is met.
 */
#include "progression/MissionsManager.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "economy/AssetRegistry.h"
#include "economy/BusinessesManager.h"
#include "economy/CaughtPackages.h"
#include "economy/CityManager.h"
#include "economy/GameManager.h"
#include "economy/PeopleManager.h"
#include "economy/VehiclesManager.h"
#include "foundation/NumbersTools.h"
#include "platform/Log.h"
#include "progression/BoostsManager.h"
#include "progression/MissionsData.h"
#include "progression/MultipliersManager.h"
#include "progression/ParcelManager.h"
#include "progression/PrestidgeManager.h"
#include "progression/UpgradesManager.h"

namespace brickvale {
namespace {

// Empty means that no city is loaded, which callers must be able to tell apart from a city's id.
std::optional<double> CurrentCityId() {
  const CityManager* cities = CityManager::instance;
  if (!cities || !cities->CurrentCity) return std::nullopt;
  return cities->CurrentCityID();
}

// `value` ÷ `target`; a target of nothing is met at once rather than dividing by zero.
double Fraction(double value, double target) {
  // Written as a negation so that a target that is not a number also takes this branch.
  if (!(target > 0.0)) return 1.0;
  const double fraction = value / target;
  // Infinity divided by infinity is not a number and counts as no progress. The result is not
  // clamped: 60 of 40 gives 1.5.
  return std::isnan(fraction) ? 0.0 : fraction;
}

// Converting a double outside the int32_t range is undefined behaviour, hence the clamp before the
// cast. A fraction is cut off, so 3.7 gives tier 3.
int32_t TierOf(double target) {
  return static_cast<int32_t>(std::clamp(target, static_cast<double>(std::numeric_limits<int32_t>::min()),
                                         static_cast<double>(std::numeric_limits<int32_t>::max())));
}

// A total of the current city or of the player's lifetime, for the kinds not counted from StartValue.
std::optional<double> Total(MissionType type) {
  const GameManager* game = GameManager::instance;
  const PeopleManager* people = PeopleManager::Instance;
  switch (type) {
    case MissionType::CityEarnings:
      if (game) return game->CityEarnings;
      break;
    case MissionType::MoneyInBank:
      if (game) return game->Money;
      break;
    case MissionType::PurchasesPerSec:
      if (people) return people->TotalPurchasesPerSec();
      break;
    case MissionType::EarningsPerSec:
      // The rate is a product of three managers' figures, so it is unknown unless all three exist.
      // A base of 1000 per second, a boost of 2 and a bonus of 1.5 give 3000.
      if (game && BoostsManager::Instance && BusinessesManager::Instance) {
        return BoostsManager::Instance->BoostValue() * game->MoneyPerSec() *
               BusinessesManager::Instance->CurrentBonusPerRunning();
      }
      break;
    case MissionType::People:
      if (people) return people->People();
      break;
    case MissionType::TransportPerSec:
      if (VehiclesManager::Instance) return VehiclesManager::Instance->VehiclesCapacity();
      break;
    case MissionType::LifetimeEarnings:
      if (game) return game->LifetimeEarnigns;
      break;
    case MissionType::Prestige:
      if (PrestidgeManager::instance) return PrestidgeManager::instance->Prestiges;
      break;
    default:
      break;
  }
  return std::nullopt;
}

}  // namespace

// The lambda captures this and reads Missions when it is called, so the records show the list as
// it stands then. They carry the ID rather than the position, which lets SetUpMissions match them
// to a list that has since gained or lost missions.
MissionsManager::MissionsManager()
    : _missionData([this] {
        std::vector<MissionData> records;
        records.reserve(Missions.size());
        for (const Mission& mission : Missions)
          records.push_back({mission.ID, mission.Completed, mission.StartValue});
        return records;
      }) {
  _saved.Add("MissionData", "Permanent", _missionData);
}

// Null before a mission is chosen and once the list is finished. The pointer leads into Missions,
// so it must not be kept across LoadMissions, which clears that vector.
Mission* MissionsManager::CurrentMission() {
  return _current && *_current < Missions.size() ? &Missions[*_current] : nullptr;
}

const Mission* MissionsManager::CurrentMission() const {
  return _current && *_current < Missions.size() ? &Missions[*_current] : nullptr;
}

// Changes of the current mission go through here so that CurrentMissionType stays in step with the
// index.
void MissionsManager::SetCurrent(std::optional<size_t> index) {
  _current = index;
  const Mission* current = CurrentMission();
  CurrentMissionType = current ? std::optional<MissionType>(current->MissionType) : std::nullopt;
}

// Gives the present reading of the counter behind a kind. SetNewMission stores it as the starting
// point and MissionProgress subtracts that from a later reading, so both must use the same source.
// Empty for kinds measured by a total and when the owning manager is absent.
std::optional<double> MissionsManager::StartCounter(MissionType type) {
  const UpgradesManager* upgrades = UpgradesManager::instance;
  const PeopleManager* people = PeopleManager::Instance;
  const MultipliersManager* multipliers = MultipliersManager::Instance;
  switch (type) {
    case MissionType::Research:
      if (upgrades) return upgrades->LifetimeCommonUpgrades;
      break;
    case MissionType::GrowCity:
      if (people) return people->LifetimePeoplePromotion;
      break;
    case MissionType::StartNewCity:
      // An id rather than a count: MissionProgress tests whether it has changed and does not take
      // a difference towards the target.
      return CurrentCityId();
    case MissionType::UseBoost:
      if (BoostsManager::Instance) return BoostsManager::Instance->LifetimeBoostUsed;
      break;
    case MissionType::ResearchMoreEpic:
      if (upgrades) return upgrades->EpicUpgradesDone();
      break;
    case MissionType::CarTap:
      if (VehiclesManager::Instance) return VehiclesManager::Instance->CarTaps;
      break;
    case MissionType::PeopleTap:
      if (people) return people->PeopleTaps;
      break;
    case MissionType::OpenParcels:
      if (ParcelManager::Instance) return ParcelManager::Instance->OpenedParcels;
      break;
    case MissionType::WatchTVAds:
      if (multipliers) return multipliers->TVAdsWatched;
      break;
    case MissionType::UseMultipliers:
      if (multipliers) return multipliers->MultipliersUsed;
      break;
    // The planes keep the count; while none publish it there is nothing to count from.
    case MissionType::PackagesCaught:
      if (CaughtPackages::instance) return CaughtPackages::instance->LifetimePackagesCaught();
      break;
    default:
      break;
  }
  return std::nullopt;
}

// Kinds with a rule of their own are settled in the switch; the rest try the counter first and
// then the total. A source that is absent gives 0, so a mission cannot complete just because a
// manager is not loaded.
double MissionsManager::MissionProgress(const Mission& mission) const {
  switch (mission.MissionType) {
    case MissionType::StartNewCity: {
      const std::optional<double> city = CurrentCityId();
      if (!city) return 0.0;
      // The ids are compared as doubles, hence the small tolerance. With a start of 2, city 2
      // gives 0 and city 3 gives 1; Target plays no part.
      return std::abs(*city - mission.StartValue) <= 0.01 ? 0.0 : 1.0;
    }
    case MissionType::CompleteTier: {
      const UpgradesManager* upgrades = UpgradesManager::instance;
      if (!upgrades) return 0.0;
      const int32_t tier = TierOf(mission.Target);
      const int32_t count = upgrades->UpgradesCountByTier(tier);
      // A tier without researches can never be completed; as the missions are claimed in turn, it
      // would hold back every later one, prestige included.
      if (count == 0) {
        // Progress can be asked for repeatedly, so the set of IDs limits this line to once per
        // mission; insert reports true on the first entry.
        if (_emptyTiersLogged.insert(mission.ID).second) {
          platform::Log::Line("[MissionsManager] mission " + std::to_string(mission.ID) +
                              " asks to complete tier " + std::to_string(tier) +
                              ", which has no researches: counted as complete");
        }
        return 1.0;
      }
      // The cast keeps this from being an integer division: 3 of 4 researches give 0.75, not 0.
      // The count cannot be zero here.
      return static_cast<double>(upgrades->UpgradesDoneCountByTier(tier)) / count;
    }
    // The count itself: a player who prestiged twice stands at 200 %.
    case MissionType::Prestige: {
      // Target is left out of the sum, so a single prestige gives 1 and meets the goal whatever
      // number the data holds.
      const std::optional<double> prestiges = Total(mission.MissionType);
      return prestiges ? *prestiges : 0.0;
    }
    default:
      break;
  }
  if (const std::optional<double> counter = StartCounter(mission.MissionType)) {
    // With a start of 100, a counter at 130 and a target of 50, the progress is 30 / 50 = 0.6.
    return Fraction(*counter - mission.StartValue, mission.Target);
  }
  if (const std::optional<double> total = Total(mission.MissionType)) return Fraction(*total, mission.Target);
  return 0.0;
}

double MissionsManager::CalculateMissionProgress() const {
  const Mission* current = CurrentMission();
  // With no current mission the answer is 0, so a finished list does not look like a goal that has
  // been met.
  return current ? MissionProgress(*current) : 0.0;
}

std::string MissionsManager::MissionDescription(const Mission& mission) {
  const std::string decimals = NumbersTools::FormatShort(mission.Target);
  const std::string whole = NumbersTools::FormatedShortTextWithoutDecimals(mission.Target);
  switch (mission.MissionType) {
    case MissionType::CityEarnings:
      return "Earn " + decimals + "<sprite=3>";
    case MissionType::MoneyInBank:
      return "Money in bank: " + decimals + "<sprite=3>";
    case MissionType::Research:
      return "Research " + whole + "<sprite=12> things";
    case MissionType::PurchasesPerSec:
      return decimals + "<sprite=4> purchases per sec";
    case MissionType::PackagesCaught:
      return "Catch " + whole + " plane packages";
    case MissionType::EarningsPerSec:
      return "Earn more than " + decimals + " <sprite=3>/sec";
    case MissionType::People:
      return whole + "<sprite=6> lives in your city";
    case MissionType::GrowCity:
      return "Grow city by " + whole + "<sprite=6>";
    case MissionType::StartNewCity:
      return "Start a new city";
    case MissionType::UseBoost:
      return "Use boost";
    case MissionType::TransportPerSec:
      return "Increase cars capacity to " + decimals + "<sprite=2>";
    // The number here is the tier itself, not how many researches it holds.
    case MissionType::CompleteTier:
      return "Complete all " + whole + "<sprite=12> researches!";
    case MissionType::ResearchMoreEpic:
      return "Research " + whole + "<sprite=12> more EPIC things";
    case MissionType::LifetimeEarnings:
      return "Lifetime earnings exceed " + decimals + "<sprite=3>";
    case MissionType::CarTap:
      return "Tap " + whole + " cars";
    case MissionType::PeopleTap:
      return "Tap " + whole + " people.";
    case MissionType::OpenParcels:
      return "Open " + whole + " parcels.";
    case MissionType::WatchTVAds:
      return "Watch " + whole + " TV Ads";
    case MissionType::UseMultipliers:
      return "Use " + whole + " multipliers";
    case MissionType::Prestige:
      return "Prestige once";
  }
  // Reached only by a value outside the enum, as the switch has a case for each of its kinds.
  return {};
}

bool MissionsManager::PrestigeMissionCompleted() const {
  return std::any_of(Missions.begin(), Missions.end(), [](const Mission& mission) {
    return mission.Completed && mission.Reward.RewardType == ICRewardType::PrestigePoints;
  });
}

bool MissionsManager::CompleteMission() {
  // The negated comparison also refuses progress that is not a number.
  if (!CurrentMission() || !(CalculateMissionProgress() >= 1.0)) return false;
  return CompleteMissionNow();
}

// Completes the current mission without looking at its progress; CompleteMission is the entry that
// checks it. False means there was no current mission.
bool MissionsManager::CompleteMissionNow() {
  Mission* current = CurrentMission();
  if (!current) return false;
  // A reward that cannot be given is logged where it is refused; the mission is done all the same,
  // so one bad reward cannot hold back the rest of the list.
  current->Reward.GiveReward(true, false);
  // The flag must be set before SetNewMission, which would otherwise choose this same mission
  // again. Listeners of the event run in between, so they still find the finished mission as the
  // current one.
  current->Completed = true;
  OnMissionCompleted.Raise(*current);
  SetNewMission();
  return true;
}

// Chooses by ID and not by position: with 1 completed and 2 and 3 open, 2 becomes current. When
// nothing is open the index ends up empty.
void MissionsManager::SetCurrentMission() {
  std::optional<size_t> lowest;
  for (size_t i = 0; i < Missions.size(); ++i) {
    if (!Missions[i].Completed && (!lowest || Missions[i].ID < Missions[*lowest].ID)) lowest = i;
  }
  SetCurrent(lowest);
}

// Used when play moves on to the next mission: it notes the counter's present value so that
// earlier activity does not count. Kinds without a counter, or whose manager is absent, keep the
// StartValue they have.
void MissionsManager::SetNewMission() {
  SetCurrentMission();
  Mission* current = CurrentMission();
  if (!current) return;
  if (const std::optional<double> counter = StartCounter(current->MissionType))
    current->StartValue = *counter;
}

void MissionsManager::LoadMissions() {
  Missions.clear();
  try {
    for (const Mission& record :
         AssetRegistry::Load<MissionsData>(MissionsData::kResourceName).missionsData) {
      // Building from four fields gives a fresh mission, not completed and with a StartValue of 0,
      // ready for the saved state.
      Missions.emplace_back(record.ID, record.MissionType, record.Target, record.Reward);
    }
  } catch (const AssetError& error) {
    // The start-up refuses such data before any city loads; a test scene may still get here.
    platform::Log::Line(std::string("[MissionsManager] no missions: ") + error.what());
  }
  // An index chosen for the previous list could point at a different mission in this one.
  SetCurrent(std::nullopt);
}

void MissionsManager::SetUpMissions(const std::vector<MissionData>& saved) {
  for (const MissionData& record : saved) {
    auto mission = std::find_if(Missions.begin(), Missions.end(),
                                [&record](const Mission& candidate) { return candidate.ID == record.Key; });
    // A saved mission that the data no longer holds is dropped; one the save does not mention
    // stays open.
    if (mission == Missions.end()) continue;
    if (record.Completed) {
      mission->Completed = true;
    } else {
      // Counters never go below zero, so neither does a counter's value at the start; a negative
      // one, which only an edited save holds, would count progress that never happened, and one that
      // is not a number would hold the mission, and every one after it, at 0 % for ever.
      mission->StartValue = std::isfinite(record.StartValue) ? std::max(record.StartValue, 0.0) : 0.0;
    }
  }
}

// The last step is SetCurrentMission and not SetNewMission, which would overwrite the restored
// StartValue: a mission begun at 100 with the counter now at 130 would lose its 30.
void MissionsManager::OnSaveLoaded() {
  LoadMissions();
  SetUpMissions(_missionData.pending);
  SetCurrentMission();
}

}  // namespace brickvale
