#include <benchmark/benchmark.h>

#include "foundation/ZorvTime.h"
#include "progression/MultipliersManager.h"
#include "progression/OfflineManager.h"
#include "support/BenchCity.h"

namespace brickvale {
namespace {

// The first city, every plot bought, with four boosts and the doubler running: the money of an
// absence walks through each of them.
class BoostedCity : public BenchCity {
 public:
  BoostedCity() {
    BuildEveryPlot();
    const platform::DateTime now = ZorvTime::UTCNow();
    MultipliersManager::Instance->SetupMultipliers({{2, now + platform::TimeSpan(0, 1, 0, 0)},
                                                    {4, now + platform::TimeSpan(0, 0, 40, 0)},
                                                    {10, now + platform::TimeSpan(0, 0, 20, 0)},
                                                    {50, now + platform::TimeSpan(0, 0, 10, 0)}},
                                                   {}, {now + platform::TimeSpan(0, 5, 0, 0)});
  }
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
