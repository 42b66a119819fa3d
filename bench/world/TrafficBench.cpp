#include <benchmark/benchmark.h>

#include <memory>

#include "economy/CityManager.h"
#include "economy/VehiclesManager.h"
#include "support/BenchCity.h"
#include "world/city/CityView.h"

namespace brickvale {
namespace {

// The last and largest city of the game, its cars bought or not; bought cars are given ten seconds
// to leave their car parks, so in the measured frames every one of them is out on the streets.
class LastCity : public BenchCity {
 public:
  explicit LastCity(bool carsBought) {
    CityManager& cities = *CityManager::instance;
    cities.SetCityByID(static_cast<int32_t>(cities.Cities.size()) - 2);
    cities.PrestigeAble = true;
    cities.CityPrestideUp();
    StepFrames(60);
    // Only the cars, so the difference between the two is the traffic's alone.
    int32_t slot = 1;
    if (carsBought) {
      for (VehicleData& vehicle : VehiclesManager::Instance->Vehicles) vehicle.Build(slot++);
    }
    StepFrames(600);
  }
};

// A whole frame of the last city at 60 frames a second, with every car driving (range 1) or every
// car parked (range 0): the difference is what the traffic costs a frame.
void BM_LastCityFrame(benchmark::State& state) {
  auto city = std::make_unique<LastCity>(state.range(0) == 1);
  int parked = 0, driving = 0;
  CityView::Instance->CountCars(parked, driving);
  state.counters["driving"] = driving;
  state.counters["parked"] = parked;
  for (auto _ : state) city->Step();
}
BENCHMARK(BM_LastCityFrame)
    ->Arg(0)
    ->Arg(1)
    ->Unit(benchmark::kMicrosecond)
    ->MinTime(2.0)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

}  // namespace
}  // namespace brickvale
