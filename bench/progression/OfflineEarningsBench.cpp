#include <benchmark/benchmark.h>

#include <memory>
#include <optional>

#include "economy/BusinessesManager.h"
#include "economy/GameManager.h"
#include "economy/GameScenes.h"
#include "economy/HousesManager.h"
#include "economy/VehiclesManager.h"
#include "foundation/ZorvTime.h"
#include "platform/Engine.h"
#include "platform/MemoryKeyValueStore.h"
#include "platform/PlayerPrefs.h"
#include "platform/Random.h"
#include "platform/headless/VirtualClock.h"
#include "progression/MultipliersManager.h"
#include "progression/OfflineManager.h"

namespace brickvale {
namespace {

constexpr double kFrame = 1.0 / 60.0;

// The first city started the way the executable starts it, every plot bought, with four boosts and
// the doubler running: the money of an absence walks through each of them.
class BoostedCity {
 public:
  BoostedCity() {
    platform::PlayerPrefs::Install(std::make_unique<platform::MemoryKeyValueStore>());
    platform::Random::InitState(3);
    GameScenes::Register(_engine->Scenes());
    _engine->Scenes().LoadScene(GameScenes::kStartUpScene);
    for (int frame = 0; frame < 60; ++frame) Step();
    int32_t plot = 1;
    for (HouseData& house : HousesManager::Instance->Houses) {
      house.Build(plot++);
      house.PeopleCount = house.Capacity() / 2;
    }
    plot = 1;
    for (BusinessData& business : BusinessesManager::Instance->Businesses) business.Build(plot++);
    plot = 1;
    for (VehicleData& vehicle : VehiclesManager::Instance->Vehicles) vehicle.Build(plot++);
    const platform::DateTime now = ZorvTime::UTCNow();
    MultipliersManager::Instance->SetupMultipliers({{2, now + platform::TimeSpan(0, 1, 0, 0)},
                                                    {4, now + platform::TimeSpan(0, 0, 40, 0)},
                                                    {10, now + platform::TimeSpan(0, 0, 20, 0)},
                                                    {50, now + platform::TimeSpan(0, 0, 10, 0)}},
                                                   {}, {now + platform::TimeSpan(0, 5, 0, 0)});
  }

  void Step() {
    _clock.Advance(kFrame);
    _engine->Step();
  }

 private:
  platform::headless::VirtualClock _clock;
  std::optional<platform::Engine> _engine{std::in_place, _clock};
};

// The absence (seconds) ended now; its cost must not grow with its length.
void BM_OfflineMoney(benchmark::State& state) {
  BoostedCity city;
  const auto absence = platform::TimeSpan::FromSeconds(static_cast<double>(state.range(0)));
  const platform::DateTime saveTime = ZorvTime::UTCNow() - absence;
  const OfflineManager& offline = *OfflineManager::Instance;
  double money = 0.0;
  for (auto _ : state) {
    money = offline.CalculateOfflineMoney(absence, saveTime);
    benchmark::DoNotOptimize(money);
  }
  state.counters["money"] = money;
}
BENCHMARK(BM_OfflineMoney)->ArgName("seconds")->Arg(60)->Arg(30 * 86400);

}  // namespace
}  // namespace brickvale
