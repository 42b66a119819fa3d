#include <benchmark/benchmark.h>

#include <memory>

#include "economy/CityManager.h"
#include "economy/GameManager.h"
#include "economy/PeopleManager.h"
#include "progression/UpgradesManager.h"
#include "support/BenchCity.h"

namespace brickvale {
namespace {

constexpr int kHourOfFrames = 216'000;

// The last city of the game, reached the way a player moves on, with every plot bought, every
// research at its maximum level and the houses half full, so births, the meter, the capacity checks,
// the city check and the income tick all have work to do.
class LateGameCity : public BenchCity {
 public:
  LateGameCity() {
    CityManager& cities = *CityManager::instance;
    cities.SetCityByID(static_cast<int32_t>(cities.Cities.size()) - 2);
    cities.PrestigeAble = true;
    cities.CityPrestideUp();
    StepFrames(60);

    UpgradesManager& upgrades = *UpgradesManager::instance;
    for (Upgrade& upgrade : upgrades.Upgrades) upgrade.SetLevel(upgrade.MaxLevel);
    for (Upgrade& upgrade : upgrades.EpicUpgrades) upgrade.SetLevel(upgrade.MaxLevel);
    upgrades.CalculateMultipliers();
    BuildEveryPlot();
  }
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
