/*
 * Plays cities by itself on the game's managers, a slice of simulated time per frame, and can work
 * out building capacities, prices and city thresholds as it goes. Update is a state machine: it
 * waits for a loaded city, builds its first buildings, then calls Step until the city is left,
 * played out or given up. In a step citizens come before money and money before purchases, because
 * each uses what the one before changed. Houses, businesses and vehicles share the same templates
 * through a Kind, whose references lead to the managers' lists, the asset records and the bot's
 * fields.
 */
#include "devtools/EconomyTester.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <functional>
#include <limits>
#include <string>

#include "devtools/DesignDataWriter.h"
#include "economy/AssetRegistry.h"
#include "economy/BusinessesData.h"
#include "economy/BusinessesManager.h"
#include "economy/CitiesData.h"
#include "economy/CityManager.h"
#include "economy/GameManager.h"
#include "economy/HousesData.h"
#include "economy/HousesManager.h"
#include "economy/PeopleManager.h"
#include "economy/ResearchVariables.h"
#include "economy/VehiclesData.h"
#include "economy/VehiclesManager.h"
#include "foundation/BotPresence.h"
#include "foundation/NumbersTools.h"
#include "foundation/SaveManager.h"
#include "foundation/TimeTools.h"
#include "platform/Log.h"
#include "platform/PlayerPrefs.h"
#include "platform/Random.h"
#include "platform/ScenarioCommands.h"
#include "platform/TimeSpan.h"
#include "progression/PrestidgeManager.h"
#include "progression/Upgrade.h"
#include "progression/UpgradesManager.h"
#include "services/settings/SettingsManager.h"

namespace brickvale {

// One kind of building as the bot sees it: the current city's live records, the asset's records,
// the kind's target minutes and waiting flag, what limits it and how its lines read.
template <typename Record>
struct EconomyTester::Kind {
  // The four references write through to their owners. The numbers further down are copies taken
  // when the Kind is made, so a new one is made for each use; a kept one would go stale after a
  // purchase.
  std::vector<Record>& live;
  std::vector<Record>& design;
  std::vector<float>& minutes;
  bool& waiting;
  // What the kind has to hold: residents for houses, purchases per second for businesses and
  // vehicles. Divided by `factor` it becomes a base capacity, the unit the records store.
  double demand;
  double factor;
  // Plots count from 1, list indices from 0. False means nothing was built.
  int32_t built;
  int32_t available;
  std::function<bool(int32_t plot)> build;
  const char* word;          // "vehicle"
  const char* almostFull;    // "Vehicles capacity almost full. Money: "
  const char* secondsToBuy;  // ", Seconds to buy: "
  const char* setting;       // " vehicle data: Prev capacity: "
};

namespace {

std::string BotFigure(double value) {
  return platform::ScenarioCommands::FormatNumber(value);
}

void BotLine(const std::string& text) {
  platform::Log::Line("[EconomyTester] " + text);
}

// Counts every record before `index`, built or not. The records must already have their final
// capacities, since one still at the placeholder would swamp the sum; SetData therefore works up
// the list in order.
template <typename Record>
double BotBuiltBelow(const std::vector<Record>& live, int32_t index) {
  double sum = 0.0;
  for (int32_t i = 0; i < index && i < static_cast<int32_t>(live.size()); ++i) sum += live[i].BaseCapacity;
  return sum;
}

// A capacity below what the buildings before already hold would take income away: the building gets
// at least the capacity of the one before it.
template <typename Record>
double BotClampedCapacity(const std::vector<Record>& live, int32_t index, double capacity, const char* word) {
  const double floor = index > 0 ? std::max(live[index - 1].BaseCapacity, EconomyTester::kMinimumCapacity)
                                 : EconomyTester::kMinimumCapacity;
  // Also catches NaN and infinity, as a zero factor would give. With 150 in the building before, a
  // wanted 200 stays 200, while 120 or NaN becomes 150.
  if (std::isfinite(capacity) && capacity >= floor) return capacity;
  BotLine(std::string("the ") + word + " of index " + std::to_string(index) + " would get capacity " +
          BotFigure(capacity) + ": it gets " + BotFigure(floor) + " instead");
  return floor;
}

}  // namespace

void EconomyTester::Awake() {
  Instance = this;
  // Only raises a flag: the managers may not all be running when the event arrives, so Update
  // decides when to go on.
  _onCityLoaded = CityManager::CityLoaded.Subscribe([this] { _cityLoaded = true; });
  BotPresence::SetPresent(true);
  // The simulation starts from a new game. The bot's runs have a store of their own, never the
  // player's: this clears that one.
  platform::PlayerPrefs::Store().DeleteAll();
}

// The first frame: the fields are set, and no city scene has read the building data yet.
void EconomyTester::Start() {
  if (SetupData) {
    SetupResources(AssetRegistry::Edit<CitiesData>(CitiesData::kResourceName),
                   AssetRegistry::Edit<HousesData>(HousesData::kResourceName),
                   AssetRegistry::Edit<BusinessesData>(BusinessesData::kResourceName),
                   AssetRegistry::Edit<VehiclesData>(VehiclesData::kResourceName), setupValue);
  }
  if (SettingsManager::Instance) {
    SettingsManager::Instance->SetSFX(false);
    SettingsManager::Instance->SetMusic(false);
  }
  if (SaveManager::Instance) SaveManager::Instance->Save();
}

void EconomyTester::OnDestroy() {
  _onCityLoaded.Reset();
  // If another bot has taken over Instance, destroying this one must not clear the presence the
  // other relies on.
  if (Instance == this) {
    Instance = nullptr;
    BotPresence::SetPresent(false);
  }
}

// Fills `minutes` in increasing order, one entry per building index. The exponent above 1 packs
// the early buildings close together and spreads the late ones: for 5 buildings and a last minute
// of 24 the result is 0, 2.77, 7.89, 15.2 and 24.5.
void EconomyTester::SetupMinutes(float lastMinute, std::vector<float>& minutes, int32_t count) {
  minutes.clear();
  minutes.push_back(0.0f);
  std::string line = "Setup minutes: 0, ";
  // With a count of 1 the loop does not run, so the division by count − 1 never meets zero.
  for (int32_t b = 1; b < count; ++b) {
    const float share = static_cast<float>(b) / static_cast<float>(count - 1);
    minutes.push_back(std::pow(share, 1.7f) * lastMinute + 0.5f);
    char figure[32];
    std::snprintf(figure, sizeof figure, "%.2f, ", minutes.back());
    line += figure;
  }
  BotLine(line);
}

void EconomyTester::SetupResources(CitiesData& cities, HousesData& houses, BusinessesData& businesses,
                                   VehiclesData& vehicles, double setupValue) {
  houses.housesData.clear();
  businesses.businessesData.clear();
  vehicles.vehiclesData.clear();
  // One generic lambda serves all three lists, as their records share these fields. City 2, index
  // 7 gets ID 207; the scheme needs at most 100 buildings a city, because index 100 of city 1
  // would be 200, the first ID of city 2.
  const auto record = [setupValue](auto& list, const City& city, int32_t index) {
    auto& added = list.emplace_back();
    added.CityId = city.ID;
    // Ids are unique across each list: the building of index i in city c is 100 c + i.
    added.ID = city.ID * 100 + index;
    added.BuildingId = -1;
    added.BuildCost = index == 0 ? 0.0 : setupValue;
    added.BaseCapacity = setupValue;
  };
  for (City& city : cities.citiesData) {
    for (int32_t id = 0; id < city.Buildings; ++id) {
      record(houses.housesData, city, id);
      record(businesses.businessesData, city, id);
      record(vehicles.vehiclesData, city, id);
    }
    city.MinPreviousCityValue = city.ID == 0 ? 0.0 : setupValue;
  }
}

// The cap limits the whole multiplier, not the bonus alone. With 100 a second, 5 percent per
// walker and a cap of 1.5, 4 walkers give 100 × 1.2 = 120, and 20 walkers give 150 instead of 200.
double EconomyTester::IncomeEstimate(double moneyPerSec, double walkers, double runningBonusPercent,
                                     double runningBonusCap) {
  return moneyPerSec * std::min(1.0 + runningBonusPercent / 100.0 * walkers, runningBonusCap);
}

// A refill of 2 a second gives 0.9 citizens; a refill of 4 would give 1.8 and is held at 1.
double EconomyTester::PromotionsPerSecond(double refillPerSec) {
  return std::min(refillPerSec * 0.45, kPromotionsPerSecond);
}

// Uses the walkers left by the latest AddCitizens, so that must run before AddMoney within a step.
// The two research groups add up, in the percentage as well as in the cap.
double EconomyTester::IncomeEstimate() const {
  const ResearchVariables& research = *ResearchVariables::instance;
  return IncomeEstimate(GameManager::instance->CalculateMoneyPerSec(), _walkers,
                        research.C_BonusPerRunningPercent.Value + research.E_BonusPerRunningPercent.Value,
                        research.C_BonusPerRunningMax.Value + research.E_BonusPerRunningMax.Value);
}

// The gate for everything the bot does in a city: the other methods use these managers without
// checking them again. The order matters too, as each pointer is tested before something is read
// through it.
bool EconomyTester::CityRuns() {
  return GameManager::instance && CityManager::instance && CityManager::instance->CurrentCity &&
         PeopleManager::Instance && HousesManager::Instance && BusinessesManager::Instance &&
         VehiclesManager::Instance && UpgradesManager::instance && PrestidgeManager::instance &&
         ResearchVariables::instance && SaveManager::Instance && SaveManager::Instance->Loaded() &&
         !SaveManager::Instance->SavingSuspended();
}

// A city beyond the list takes the last entry: with targets of 20 and 35, city 4 gets 35. An empty
// list gives 30 minutes.
float EconomyTester::TargetMinutes() const {
  const int32_t city = CityManager::instance->CurrentCityID();
  if (city >= 0 && city < static_cast<int32_t>(citiesPrestigeMinutes.size()))
    return citiesPrestigeMinutes[city];
  return citiesPrestigeMinutes.empty() ? 30.0f : citiesPrestigeMinutes.back();
}

void EconomyTester::Update() {
  switch (_phase) {
    case Phase::kWaitingForCity:
      // A fresh city scene whose managers run.
      if (_cityLoaded && CityRuns()) {
        // Consumed here, so the same load cannot start a city twice.
        _cityLoaded = false;
        _startFrames = 0;
        _phase = Phase::kStarting;
      }
      return;
    case Phase::kStarting:
      // The flag is already used up, so falling back means waiting for another CityLoaded event.
      if (!CityRuns()) {
        _phase = Phase::kWaitingForCity;
        return;
      }
      // StartCity runs on the second frame spent in this phase, and the first Step on the frame
      // after it.
      if (++_startFrames >= 2) {
        StartCity();
        _phase = Phase::kSimulating;
      }
      return;
    case Phase::kSimulating:
      // While a manager is gone or saving is suspended, frames pass without simulated time; the
      // phase is kept and the city resumes where it was.
      if (CityRuns()) Step();
      return;
    case Phase::kDone:
    case Phase::kStopped:
      return;
  }
}

void EconomyTester::StartCity() {
  platform::Log::Line("Running test");
  Minutes = 0.0f;
  _walkers = 0.0;
  const float target = TargetMinutes();
  // A target of 30 minutes gives steps of 0.15 minutes, or 9 simulated seconds.
  _tick = target / static_cast<float>(kStepsPerCity);
  const int32_t buildings = CityManager::instance->CurrentCity->Buildings;
  // The last house, business and vehicle fall due in that order, before the city's end: for a
  // target of 30 minutes, at 24.5, 26.3 and 28.7.
  SetupMinutes(target * 0.8f, housesMinutes, buildings);
  SetupMinutes(target * 0.86f, businessesMinutes, buildings);
  SetupMinutes(target * 0.94f, vehiclesMinutes, buildings);
  // The first of each kind is free in rebuilt data.
  VehiclesManager::Instance->BuildVehicle(VehiclesManager::Instance->VehiclesBuilt() + 1);
  BusinessesManager::Instance->BuildBusiness(BusinessesManager::Instance->BusinessesBuilt() + 1);
  HousesManager::Instance->BuildHouse(HousesManager::Instance->HousesBuilt() + 1);
}

// Tests for the end of the city come before any time is added, so a purchase or threshold made in
// one step can end the city only in the next. Each ending records its result while the city is
// still the current one.
void EconomyTester::Step() {
  CityManager& cities = *CityManager::instance;
  const bool last = !cities.HasNextCity();
  // The last city has no next one to move to, so its target time ends it instead of CanPrestige.
  if ((!last && cities.CanPrestige()) || (last && Minutes >= TargetMinutes())) {
    // The final building of each kind has no successor whose turn would set its capacity, so it
    // gets one here, from the demand at the end of the city.
    if (SetupData) {
      SetLastBuilding(Houses());
      SetLastBuilding(Businesses());
      SetLastBuilding(Vehicles());
    }
    LogSummary();
    EndCity(last ? Ending::kLastCityPlayed : Ending::kMovedOn);
    // Results of prestiged cities count towards this limit as well.
    if (last || static_cast<int32_t>(_results.size()) >= kMaxCities) {
      _phase = Phase::kDone;
    } else {
      MoveToNextCity();
    }
    return;
  }
  if (!SetupData) {
    const double points = PrestidgeManager::instance->PrestigePointsToCollect();
    // Besides the fixed minimum, the points to collect must at least match those already owned:
    // with 50 owned, the bot waits for another 50.
    if (points >= kPrestigePoints && points >= PrestidgeManager::instance->PrestigePoints) {
      EndCity(Ending::kPrestiged);
      Prestige();
      return;
    }
  }
  // With a target of 30 minutes the run gives up at 150.
  if (Minutes >= TargetMinutes() * kCapFactor) {
    BotLine(cities.CurrentCity->Name + " was not done in " + BotFigure(Minutes) + " minutes, " +
            BotFigure(kCapFactor) + " times its target: the run stops here");
    EndCity(Ending::kNotDone);
    _phase = Phase::kStopped;
    return;
  }
  Minutes += _tick;
  AddCitizens(_tick);
  AddMoney(_tick);
  Buy();
}

// Takes its figures from the managers, so it must run before the city changes or a prestige resets
// the run.
void EconomyTester::EndCity(Ending ending) {
  CityResult result;
  result.cityId = CityManager::instance->CurrentCityID();
  result.name = CityManager::instance->CurrentCity->Name;
  result.minutes = Minutes;
  result.ending = ending;
  result.researches = UpgradesManager::instance->CommonUpgradesDone;
  result.citizens = PeopleManager::Instance->People();
  _results.push_back(result);
}

void EconomyTester::LogSummary() const {
  const PrestidgeManager& prestige = *PrestidgeManager::instance;
  const double people = PeopleManager::Instance->People();
  platform::Log::Line(CityManager::instance->CurrentCity->Name + " City Done. Minutes: " +
                      TimeTools::FormatShort(platform::TimeSpan::FromMinutes(Minutes), false) +
                      ". Money/sec: " + BotFigure(IncomeEstimate()) + ". Peps: " + BotFigure(people) +
                      ". Prestiges: " + std::to_string(prestige.Prestiges) +
                      ", pres.mult: " + BotFigure(prestige.TotalPrestigeMultiplier()));
  platform::Log::Line("People: " + BotFigure(people) + " , births/house/min: " +
                      BotFigure(HousesManager::Instance->BirthsPerHousePerMinute()));
  platform::Log::Line("Upgrades done: " + std::to_string(UpgradesManager::instance->CommonUpgradesDone));
  platform::Log::Line(
      "Total Prestige to collect " +
      NumbersTools::FormatedShortTextWithoutDecimals(prestige.PrestigePointsToCollect() * 10) + "%.");
  platform::Log::Line("Prestige multiplier: " + BotFigure(prestige.TotalPrestigeMultiplier()));
  platform::Log::Line("Prestige earnings: " + BotFigure(GameManager::instance->PrestigeEarnings));
}

// The names are logged first, because CityPrestideUp changes the current city.
void EconomyTester::MoveToNextCity() {
  CityManager& cities = *CityManager::instance;
  platform::Log::Line("City Prestige " + cities.CurrentCity->Name + " -> " + cities.NextCity()->Name);
  cities.CheckNextCity();
  cities.CityPrestideUp();
  // Update goes on when CityLoaded has been raised. A load that finishes inside the call above is
  // not lost, since the flag stays set until Update uses it.
  _phase = Phase::kWaitingForCity;
}

// The figures are logged before the reset. The minutes start again from 0 in StartCity, once the
// first city has loaded.
void EconomyTester::Prestige() {
  PrestidgeManager& prestige = *PrestidgeManager::instance;
  platform::Log::Line("!!!!! --- Prestige --- !!!!! Prestige eargnings" +
                      BotFigure(GameManager::instance->PrestigeEarnings));
  platform::Log::Line("Minutes: " + BotFigure(Minutes));
  platform::Log::Line("PP to collect:" + BotFigure(prestige.PrestigePointsToCollect()));
  // The game's own prestige: the points are added, the run resets and the first city loads.
  prestige.Prestige();
  _phase = Phase::kWaitingForCity;
}

// Promotes citizens one at a time into random houses with room, then adds the births of the slice
// to every built house. Promotions that find no room are dropped, not carried over to the next
// step.
void EconomyTester::AddCitizens(float minutes) {
  HousesManager& houses = *HousesManager::Instance;
  const double seconds = 60.0 * static_cast<double>(minutes);
  double n = PromotionsPerSecond(PeopleManager::Instance->RefillPerSec()) * seconds;
  double placed = 0.0;
  std::vector<HouseData*> withRoom;
  // A fraction counts as a whole citizen: 0.9 a second over 9 seconds is 8.1, which makes 9
  // rounds.
  while (n > 0.0) {
    n -= 1.0;
    // Collected again for each citizen, because the one just placed may have filled a house.
    withRoom.clear();
    for (HouseData& house : houses.Houses) {
      if (house.CanAddPerson()) withRoom.push_back(&house);
    }
    if (withRoom.empty()) break;
    withRoom[platform::Random::Range(0, static_cast<int32_t>(withRoom.size()))]->AddPerson();
    placed += 1.0;
  }
  // Arrivals per second times walking time gives the number on their way at once: 9 placed in 9
  // seconds, walking 15 seconds each, make 15. Only citizens who were placed count, so full houses
  // lower the bonus.
  _walkers = seconds > 0.0 ? placed / seconds * kWalkSeconds : 0.0;
  const double births = houses.BirthsPerHousePerMinute() * minutes;
  for (HouseData& house : houses.Houses) {
    if (house.Built) house.AddPeople(births);
  }
}

void EconomyTester::AddMoney(float minutes) {
  const double estimate = IncomeEstimate();
  BotLine("prestige multiplier " + BotFigure(PrestidgeManager::instance->TotalPrestigeMultiplier()) +
          ", running bonus " + BotFigure(ResearchVariables::instance->C_BonusPerRunningPercent.Value) + "%");
  // Income is per second and the slice is in minutes: 120 a second over 0.15 minutes adds 1080.
  GameManager::instance->AddMoney(estimate * 60.0 * minutes);
}

// Sets due design data, then tries one building, and spends on research only if no kind claims the
// step.
void EconomyTester::Buy() {
  UpgradesManager& upgrades = *UpgradesManager::instance;
  // Skips upgrades at their maximum level and returns null when none is left. It is called again
  // after each purchase, since that can change both the costs and what is available.
  const auto cheapest = [&upgrades]() -> Upgrade* {
    Upgrade* best = nullptr;
    for (Upgrade* upgrade : upgrades.UpgradesAvailable()) {
      if (upgrade->Level >= upgrade->MaxLevel) continue;
      if (!best || upgrade->UpgradeCostReduced() < best->UpgradeCostReduced()) best = upgrade;
    }
    return best;
  };
  Upgrade* first = cheapest();
  // With no research left the cost is infinite, so research no longer holds back any building.
  const double c = first ? first->UpgradeCostReduced() : std::numeric_limits<double>::infinity();
  if (SetupData) {
    // Must come before BuildNext, which compares prices: a building whose minute has come gets its
    // real price here and can be bought in the same step.
    CheckCityData();
    SetData(Vehicles());
    SetData(Businesses());
    SetData(Houses());
  }
  // The first kind to return true ends the step, even if it bought nothing, so the money is saved
  // for that building rather than spent on research.
  if (BuildNext(Vehicles(), c) || BuildNext(Businesses(), c) || BuildNext(Houses(), c)) return;
  for (Upgrade* upgrade = cheapest(); upgrade && GameManager::instance->Money > upgrade->UpgradeCostReduced();
       upgrade = cheapest()) {
    const int32_t level = upgrade->Level;
    upgrades.UpgradeCommon(*upgrade);
    if (upgrade->Level == level) break;  // refused: nothing more to buy this step
  }
}

// From the target minute on, makes the value reached so far the threshold of the next city. It
// repeats every step until the city is left, so the last value written stands.
void EconomyTester::CheckCityData() {
  CityManager& cities = *CityManager::instance;
  if (Minutes < TargetMinutes() || !cities.HasNextCity()) return;
  const int32_t next = cities.NextCity()->ID;
  const double value = cities.CityValue();
  for (City& city : AssetRegistry::Edit<CitiesData>(CitiesData::kResourceName).citiesData) {
    if (city.ID == next) city.MinPreviousCityValue = value;
  }
  // The manager's own list needs the same value, or the running game would still compare against
  // the placeholder.
  for (City& city : cities.Cities) {
    if (city.ID == next) city.MinPreviousCityValue = value;
  }
}

// Deals with the first unbuilt record of the kind. True means the kind claims the step, whether it
// bought or is still saving up; false leaves the money to the next kind or to research.
template <typename Record>
bool EconomyTester::BuildNext(Kind<Record> kind, double cheapestResearch) {
  Record* next = nullptr;
  for (Record& record : kind.live) {
    if (!record.Built) {
      next = &record;
      break;
    }
  }
  if (!next || kind.built >= kind.available) {
    kind.waiting = true;
    return false;
  }
  // As a player who buys the cheapest thing on offer: a building is bought once no research costs
  // less, full or not, so its births and capacity count from then on.
  const double cost = next->BuildCostReduced();
  // At equal cost the building wins.
  if (cheapestResearch < cost) return false;
  // The flag keeps this line to one per building while the bot saves up over many steps; a
  // purchase clears it.
  if (!kind.waiting) {
    const double estimate = IncomeEstimate();
    BotLine(std::string(kind.almostFull) + BotFigure(GameManager::instance->Money) +
            ", Cost: " + BotFigure(cost) + ", Money/sec: " + BotFigure(estimate) + kind.secondsToBuy +
            BotFigure(cost / estimate));
    kind.waiting = true;
  }
  // Refused, for example for lack of money: still true, so that Buy keeps saving.
  if (!kind.build(kind.built + 1)) return true;
  BotLine(std::string("Bought ") + kind.word + " (" + std::to_string(kind.built + 1) + "/" +
          std::to_string(kind.available) + ")");
  kind.waiting = false;
  return true;
}

// Changes the live record and its asset twin together: the live one steers the running city, the
// asset one is what WriteDesignData saves. A null pointer leaves that field as it is, and an index
// outside the live list does nothing.
template <typename Record>
void EconomyTester::WriteRecord(Kind<Record>& kind, int32_t index, const double* capacity,
                                const double* cost) {
  if (index < 0 || index >= static_cast<int32_t>(kind.live.size())) return;
  Record& live = kind.live[index];
  if (capacity) live.BaseCapacity = *capacity;
  if (cost) live.BuildCost = *cost;
  // The asset lists hold all cities, so positions differ from the live list and records are
  // matched by ID and city.
  for (Record& record : kind.design) {
    if (record.ID != live.ID || record.CityId != live.CityId) continue;
    if (capacity) record.BaseCapacity = *capacity;
    if (cost) record.BuildCost = *cost;
  }
}

// When building i falls due, fixes the capacity of building i − 1 from the demand of that moment
// and the price of building i from the income. The earlier building thus fills up about when the
// next one becomes worth buying.
template <typename Record>
void EconomyTester::SetData(Kind<Record> kind) {
  int32_t i = -1;
  // Entry 0 starts at 0 and finished entries are set to 0, so the first positive one is next. Each
  // call handles one building; if two are due, the second waits for the next step.
  for (size_t at = 0; at < kind.minutes.size(); ++at) {
    if (kind.minutes[at] > 0.001f) {
      i = static_cast<int32_t>(at);
      break;
    }
  }
  if (i < 0 || kind.minutes[i] > Minutes) return;
  const int32_t previous = i - 1;
  if (previous >= 0 && previous < static_cast<int32_t>(kind.live.size())) {
    // A demand of 600 with a factor of 1.5 needs a base capacity of 400; if the buildings below
    // hold 250, this one gets 150.
    const double capacity = BotClampedCapacity(
        kind.live, previous, kind.demand / kind.factor - BotBuiltBelow(kind.live, previous), kind.word);
    WriteRecord(kind, previous, &capacity, nullptr);
  }
  // Ten seconds of income per index: at 50 a second, index 3 costs 50 × 3 × 10 = 1500.
  const double cost = IncomeEstimate() * i * 10.0;
  WriteRecord(kind, i, nullptr, &cost);
  const double prevCapacity = previous >= 0 && previous < static_cast<int32_t>(kind.live.size())
                                  ? kind.live[previous].BaseCapacity
                                  : 0.0;
  platform::Log::Line("Setting " + std::to_string(i) + kind.setting + BotFigure(prevCapacity) +
                      ". Curr Cost: " + BotFigure(cost));
  // Marks the building as done. Otherwise it would be priced anew every step and the later ones
  // would never have their turn.
  kind.minutes[i] = 0.0f;
}

template <typename Record>
void EconomyTester::SetLastBuilding(Kind<Record> kind) {
  const int32_t last = std::min(kind.available, static_cast<int32_t>(kind.live.size())) - 1;
  if (last < 0) return;
  // Twice the missing capacity, as no further building will relieve this one: demand 900, factor
  // 1.5 and 400 below give (600 − 400) × 2 = 400.
  const double capacity = BotClampedCapacity(
      kind.live, last, (kind.demand / kind.factor - BotBuiltBelow(kind.live, last)) * 2.0, kind.word);
  WriteRecord(kind, last, &capacity, nullptr);
}

// The values fill Kind by position, so they must follow the order of its fields. The lambda keeps
// a reference to the manager, which is fine as long as the Kind is used at once and not stored.
EconomyTester::Kind<HouseData> EconomyTester::Houses() {
  HousesManager& houses = *HousesManager::Instance;
  return {houses.Houses,
          AssetRegistry::Edit<HousesData>(HousesData::kResourceName).housesData,
          housesMinutes,
          waitForHouse,
          PeopleManager::Instance->People(),
          ResearchVariables::instance->C_HousesCapacityIncreased.Value,
          houses.HousesBuilt(),
          static_cast<int32_t>(houses.HousesAvailableInCurrentCity().size()),
          [&houses](int32_t plot) { return houses.BuildHouse(plot); },
          "house",
          "Houses capacity almost full. Money: ",
          ", Seconds to buy: ",
          " house data: Prev People: "};
}

EconomyTester::Kind<BusinessData> EconomyTester::Businesses() {
  BusinessesManager& businesses = *BusinessesManager::Instance;
  return {businesses.Businesses,
          AssetRegistry::Edit<BusinessesData>(BusinessesData::kResourceName).businessesData,
          businessesMinutes,
          waitForBusiness,
          PeopleManager::Instance->TotalPurchasesPerSec(),
          ResearchVariables::instance->C_BusinessesCapacityIncreased.Value,
          businesses.BusinessesBuilt(),
          static_cast<int32_t>(businesses.BusinessesAvailableInCurrentCity().size()),
          [&businesses](int32_t plot) { return businesses.BuildBusiness(plot); },
          "business",
          "Businesses capacity almost full. Money: ",
          ", Secondto buy: ",
          " business data: Prev capacity: "};
}

// Vehicles and businesses are measured against the same demand, purchases per second, but each
// with its own research factor.
EconomyTester::Kind<VehicleData> EconomyTester::Vehicles() {
  VehiclesManager& vehicles = *VehiclesManager::Instance;
  return {vehicles.Vehicles,
          AssetRegistry::Edit<VehiclesData>(VehiclesData::kResourceName).vehiclesData,
          vehiclesMinutes,
          waitForVehicle,
          PeopleManager::Instance->TotalPurchasesPerSec(),
          ResearchVariables::instance->C_VehiclesCapacityIncreased.Value,
          vehicles.VehiclesBuilt(),
          static_cast<int32_t>(vehicles.VehiclesAvailableInCurrentCity().size()),
          [&vehicles](int32_t plot) { return vehicles.BuildVehicle(plot); },
          "vehicle",
          "Vehicles capacity almost full. Money: ",
          ", Seconds to buy: ",
          " vehicle data: Prev capacity: "};
}

// Takes the asset records, not the managers' lists, so only values that also went into the assets,
// as WriteRecord and CheckCityData see to, reach the files.
void EconomyTester::WriteDesignData(const std::string& root) const {
  DesignDataWriter::WriteAll(root, AssetRegistry::Load<CitiesData>(CitiesData::kResourceName),
                             AssetRegistry::Load<HousesData>(HousesData::kResourceName),
                             AssetRegistry::Load<BusinessesData>(BusinessesData::kResourceName),
                             AssetRegistry::Load<VehiclesData>(VehiclesData::kResourceName));
}

}  // namespace brickvale
