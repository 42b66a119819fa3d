#include <benchmark/benchmark.h>

#include <vector>

#include "economy/GameManager.h"
#include "foundation/NumbersTools.h"
#include "platform/Engine.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Text.h"
#include "progression/Upgrade.h"
#include "progression/UpgradesManager.h"
#include "support/BenchCity.h"
#include "ui/hud/GUIManager.h"
#include "ui/research/UpgradeElement.h"
#include "ui/research/UpgradesPanel.h"

namespace brickvale {
namespace {

// A running first city whose researches are all part-way up, so every cell has a level, a benefit,
// a price and a button to draw; the epic ones found, so none shows as unknown.
class ResearchCity : public BenchCity {
 public:
  ResearchCity() {
    GameManager::instance->AddMoney(1e6);
    for (Upgrade& upgrade : UpgradesManager::instance->Upgrades) upgrade.SetLevel(upgrade.MaxLevel / 3);
    for (Upgrade& upgrade : UpgradesManager::instance->EpicUpgrades) upgrade.SetLevel(1);
    UpgradesManager::instance->CalculateMultipliers();
    StepFrames(120);  // the epic tab fills once the ledger is there
  }
};

// Lays the interface out and assembles every canvas's draw list, as a frame's drawing does.
void DrawInterface() {
  for (platform::ui::Canvas* canvas : platform::ui::Canvas::ActiveCanvases()) {
    canvas->UpdateLayout();
    benchmark::DoNotOptimize(canvas->BuildDrawList().generation());
  }
}

// Opening the panel and showing both tabs: every cell is enabled, set up and laid out, and drawn.
void BM_OpenResearchPanelBothTabs(benchmark::State& state) {
  ResearchCity city;
  UpgradesPanel& panel = *UpgradesPanel::Instance;
  size_t cells = 0;
  for (auto _ : state) {
    panel.Show();
    DrawInterface();
    panel.ShowEpicUpgrades();
    DrawInterface();
    state.PauseTiming();
    cells = 0;
    for (const UpgradeElement* cell : platform::Engine::FindObjectsOfType<UpgradeElement>(true))
      cells += cell->upgradeId() >= 0 ? 1 : 0;
    panel.InstantHide();
    DrawInterface();
    state.ResumeTiming();
  }
  state.counters["cellsBound"] = static_cast<double>(cells);
}
BENCHMARK(BM_OpenResearchPanelBothTabs)->Unit(benchmark::kMicrosecond);

// A frame of the interface with the research panel open on its common tab: the money label changes
// (as it does twenty times a second), every shown cell refreshes its button (their quarter-second
// loops, all falling in this frame), and the canvases are laid out and drawn.
void BM_ResearchPanelOpenInterfaceFrame(benchmark::State& state) {
  ResearchCity city;
  UpgradesPanel& panel = *UpgradesPanel::Instance;
  panel.Show();
  city.StepFrames(60);
  GUIManager& gui = *GUIManager::Instance;
  std::vector<UpgradeElement*> shown = platform::Engine::FindObjectsOfType<UpgradeElement>();
  double money = 1.0e6;
  for (auto _ : state) {
    money += 1234.5;
    gui.moneyText->SetText(NumbersTools::MoneyShort(money));
    for (UpgradeElement* cell : shown) cell->SetButton();
    DrawInterface();
  }
  state.counters["cellsShown"] = static_cast<double>(shown.size());
}
BENCHMARK(BM_ResearchPanelOpenInterfaceFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace brickvale
