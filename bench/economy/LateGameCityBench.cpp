#include <benchmark/benchmark.h>

#include <memory>
#include <optional>

#include "economy/BusinessesManager.h"
#include "economy/CityManager.h"
#include "economy/GameManager.h"
#include "economy/GameScenes.h"
#include "economy/HousesManager.h"
#include "economy/PeopleManager.h"
#include "economy/VehiclesManager.h"
#include "platform/Engine.h"
#include "platform/MemoryKeyValueStore.h"
#include "platform/PlayerPrefs.h"
#include "platform/Random.h"
#include "platform/headless/VirtualClock.h"
#include "progression/UpgradesManager.h"

namespace brickvale {
namespace {

constexpr double kFrame = 1.0 / 60.0;
constexpr int kHourOfFrames = 216'000;

// The last city of the game started the way the executable starts it, with every plot bought, every
// research at its maximum level and the houses half full, so births, the meter, the capacity checks,
// the city check and the income tick all have work to do.
class LateGameCity {
 public:
  LateGameCity() {
    platform::PlayerPrefs::Install(std::make_unique<platform::MemoryKeyValueStore>());
    platform::Random::InitState(3);
    GameScenes::Register(_engine->Scenes());
    _engine->Scenes().LoadScene(GameScenes::kStartUpScene);
    for (int frame = 0; frame < 60; ++frame) Step();
    // On to the last city the way a player moves on, from the one before it.
    CityManager& cities = *CityManager::instance;
    cities.SetCityByID(static_cast<int32_t>(cities.Cities.size()) - 2);
    cities.PrestigeAble = true;
    cities.CityPrestideUp();
    for (int frame = 0; frame < 60; ++frame) Step();

    UpgradesManager& upgrades = *UpgradesManager::instance;
    for (Upgrade& upgrade : upgrades.Upgrades) upgrade.SetLevel(upgrade.MaxLevel);
    for (Upgrade& upgrade : upgrades.EpicUpgrades) upgrade.SetLevel(upgrade.MaxLevel);
    upgrades.CalculateMultipliers();
    int32_t plot = 1;
    for (HouseData& house : HousesManager::Instance->Houses) {
      house.Build(plot++);
      house.PeopleCount = house.Capacity() / 2;
    }
    plot = 1;
    for (BusinessData& business : BusinessesManager::Instance->Businesses) business.Build(plot++);
    plot = 1;
    for (VehicleData& vehicle : VehiclesManager::Instance->Vehicles) vehicle.Build(plot++);
  }

  void Step() {
    _clock.Advance(kFrame);
    _engine->Step();
  }

 private:
  platform::headless::VirtualClock _clock;
  std::optional<platform::Engine> _engine{std::in_place, _clock};
};

void BM_LateGameCityHourAt60Fps(benchmark::State& state) {
  for (auto _ : state) {
    state.PauseTiming();
    auto city = std::make_unique<LateGameCity>();
    const double moneyBefore = GameManager::instance->Money;
    state.ResumeTiming();
    for (int frame = 0; frame < kHourOfFrames; ++frame) city->Step();
    state.PauseTiming();
    state.counters["earned"] = GameManager::instance->Money - moneyBefore;
    state.counters["citizens"] = PeopleManager::Instance->People();
    city.reset();
    state.ResumeTiming();
  }
}
BENCHMARK(BM_LateGameCityHourAt60Fps)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace
}  // namespace brickvale
