#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/Component.h"
#include "platform/Subscription.h"

namespace brickvale {

struct BusinessData;
struct BusinessesData;
struct CitiesData;
struct HouseData;
struct HousesData;
struct VehicleData;
struct VehiclesData;

// The balancing bot: plays every city in simulated minutes, one step a frame, on the game's own
// managers. Each step adds the citizens and the money of a slice of the city's target time, as the
// game gives them to a player who taps the promote control once a second, then buys the next building
// of a kind unless some research is cheaper, else the cheapest research it can afford. With SetupData
// it also writes the design data as it goes: each building's capacity is the demand at the minute it should
// become worth buying, its price a few seconds of income per step up the list, and the next city's threshold
// the city value reached at the city's target minutes; WriteDesignData puts the result into the game's files.
//
// It must be created before the start-up scene loads, on an object kept across scene loads: it marks
// itself present (BotPresence), so the managers start without their own income, births and saving,
// and the save store keeps everything in memory. Main thread only.
class EconomyTester : public platform::Component {
 public:
  static inline EconomyTester* Instance = nullptr;

  // Steps a city is simulated in, whatever its length.
  static constexpr int kStepsPerCity = 200;
  // A city not left after this many times its target minutes is reported and the run stops.
  static constexpr float kCapFactor = 5.0f;
  // Bound on the cities simulated in one run: prestiges send the bot back to the first city.
  static constexpr int kMaxCities = 64;
  // Prestige points at which the bot prestiges (without SetupData).
  static constexpr double kPrestigePoints = 20.0;
  // The placeholder price and capacity of every building before the bot sets it: out of reach and
  // never full, so nothing is bought or limited by a value the bot has not chosen yet.
  static constexpr double kSetupValue = 1e100;
  // Capacities the bot writes are at least this, and never below the building before.
  static constexpr double kMinimumCapacity = 1.0;
  // The player the design data is balanced against taps the promote control about once a second: a
  // meter that refills faster brings nobody in faster.
  static constexpr double kPromotionsPerSecond = 1.0;
  // Seconds a promoted citizen walks from the tram stop to its house, on average over the maps: the
  // walking bonus counts the citizens on their way.
  static constexpr double kWalkSeconds = 15.0;

  // How a city's simulation ended.
  enum class Ending { kMovedOn, kPrestiged, kLastCityPlayed, kNotDone };
  struct CityResult {
    int32_t cityId = 0;
    std::string name;
    float minutes = 0.0f;
    Ending ending = Ending::kNotDone;
    int32_t researches = 0;
    double citizens = 0.0;
  };

  bool SetupData = false;
  std::vector<float> vehiclesMinutes, businessesMinutes, housesMinutes;
  // Target minutes of each city, by city ID.
  std::vector<float> citiesPrestigeMinutes;
  double setupValue = kSetupValue;
  bool waitForVehicle = false, waitForBusiness = false, waitForHouse = false;
  float Minutes = 0.0f;

  // Every city played so far, in order.
  const std::vector<CityResult>& Results() const { return _results; }
  // The run has ended: every city played, or one was not done within its cap.
  bool Done() const { return _phase == Phase::kDone || _phase == Phase::kStopped; }
  // The run ended early, on a city not done within its cap.
  bool Stopped() const { return _phase == Phase::kStopped; }

  // Writes the (rebuilt) cities, houses, businesses and vehicles data into `root`, through the
  // loader's checks. Throws AssetError when a file would not load.
  void WriteDesignData(const std::string& root) const;

  // Target minutes of the buildings of a city: 0, then (b ÷ (count − 1))^1.7 × lastMinute + 0.5 for
  // b = 1 … count − 1.
  static void SetupMinutes(float lastMinute, std::vector<float>& minutes, int32_t count);
  // Replaces the building lists by one house, business and vehicle a plot of every city (the first of
  // each free, the others at setupValue), and every city's threshold by setupValue (the first's by 0).
  static void SetupResources(CitiesData& cities, HousesData& houses, BusinessesData& businesses,
                             VehiclesData& vehicles, double setupValue);
  // The bot's income a second: what the game credits a second at that base income, with the walking
  // bonus of `walkers` citizens on their way (percent each, up to the cap). The prestige multiplier is
  // already part of the base income.
  static double IncomeEstimate(double moneyPerSec, double walkers, double runningBonusPercent,
                               double runningBonusCap);
  // Citizens a player brings in a second: 0.45 of the meter's refill (it rests while they tap), but
  // never more than they tap.
  static double PromotionsPerSecond(double refillPerSec);

  // One simulated slice: citizens, money and purchases for `minutes` (the parts of a step).
  void AddCitizens(float minutes);
  void AddMoney(float minutes);
  void Buy();

 protected:
  void Awake() override;
  void Start() override;
  void Update() override;
  void OnDestroy() override;

 private:
  enum class Phase { kWaitingForCity, kStarting, kSimulating, kDone, kStopped };
  template <typename Record>
  struct Kind;

  static bool CityRuns();
  double IncomeEstimate() const;
  float TargetMinutes() const;
  void StartCity();
  void Step();
  // The city is over: left, prestiged, or (the last city) played to its target.
  void EndCity(Ending ending);
  void MoveToNextCity();
  void Prestige();
  void LogSummary() const;
  void CheckCityData();
  template <typename Record>
  bool BuildNext(Kind<Record> kind, double cheapestResearch);
  template <typename Record>
  void SetData(Kind<Record> kind);
  template <typename Record>
  void SetLastBuilding(Kind<Record> kind);
  template <typename Record>
  static void WriteRecord(Kind<Record>& kind, int32_t index, const double* capacity, const double* cost);
  Kind<HouseData> Houses();
  Kind<BusinessData> Businesses();
  Kind<VehicleData> Vehicles();

  Phase _phase = Phase::kWaitingForCity;
  bool _cityLoaded = false;
  platform::Subscription _onCityLoaded;
  int _startFrames = 0;
  float _tick = 0.0f;
  // Citizens on their way to their houses after the last step's promotions.
  double _walkers = 0.0;
  std::vector<CityResult> _results;
};

}  // namespace brickvale
