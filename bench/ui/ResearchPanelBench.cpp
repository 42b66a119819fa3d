#include <benchmark/benchmark.h>

#include "platform/Engine.h"
#include "support/InterfaceDrawing.h"
#include "support/PanelCity.h"
#include "ui/research/UpgradeElement.h"
#include "ui/research/UpgradesPanel.h"

namespace brickvale {
namespace {

// Opening the panel and showing both tabs: every cell is enabled, set up and laid out, and drawn.
void BM_OpenResearchPanelBothTabs(benchmark::State& state) {
  PanelCity city;
  city.RaiseEveryResearch();
  UpgradesPanel& panel = *UpgradesPanel::Instance;
  size_t cells = 0;
  for (auto _ : state) {
    panel.Show();
    InterfaceDrawing::DrawInterface();
    panel.ShowEpicUpgrades();
    InterfaceDrawing::DrawInterface();
    state.PauseTiming();
    cells = 0;
    for (const UpgradeElement* cell : platform::Engine::FindObjectsOfType<UpgradeElement>(true))
      cells += cell->upgradeId() >= 0 ? 1 : 0;
    panel.InstantHide();
    InterfaceDrawing::DrawInterface();
    state.ResumeTiming();
  }
  state.counters["cellsBound"] = static_cast<double>(cells);
}
BENCHMARK(BM_OpenResearchPanelBothTabs)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace brickvale
