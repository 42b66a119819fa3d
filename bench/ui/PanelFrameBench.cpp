#include <benchmark/benchmark.h>

#include <vector>

#include "platform/Engine.h"
#include "platform/TimeSpan.h"
#include "progression/MultipliersManager.h"
#include "progression/OfflineManager.h"
#include "progression/ParcelManager.h"
#include "support/PanelCity.h"
#include "ui/boosts/BoostsInfoPanel.h"
#include "ui/boosts/BoostsPanel.h"
#include "ui/boosts/DoubleBoostPanel.h"
#include "ui/boosts/MultipliersSetup.h"
#include "ui/boosts/OfflineIncomePanel.h"
#include "ui/building/BuildingPanel.h"
#include "ui/goals/MissionPanel.h"
#include "ui/goals/ParcelElement.h"
#include "ui/goals/ParcelInfoPanel.h"
#include "ui/goals/ParcelsPanel.h"
#include "ui/goals/PrestidgePanel.h"
#include "ui/panels/SmallInfoPanel.h"
#include "ui/panels/SmallPanel.h"
#include "ui/research/UpgradeElement.h"
#include "ui/research/UpgradesPanel.h"

// One frame of the interface with each panel open in turn; the budget is 1 ms of interface CPU for any
// of them. See PanelCity::MeasureFrames for what a frame holds.
namespace brickvale {
namespace {

// The four slots filled: the first unlocking, the others locked behind it, so every cell draws a
// timer or a gold price.
void FillParcelSlots() {
  ParcelManager& parcels = *ParcelManager::Instance;
  while (parcels.GiveParcel()) {
  }
  parcels.ActOnSlot(parcels.Parcels.front());
}

void BM_PanelFrameBuildingPanel(benchmark::State& state) {
  PanelCity city;
  BuildingPanel::Instance->ShowHouse(1);
  if (!city.Settle(state, [] { return !BuildingPanel::Instance->hidden(); })) return;
  // Its refresh follows the money and the citizens, both of which change in every measured frame.
  PanelCity::MeasureFrames(state, {});
}
BENCHMARK(BM_PanelFrameBuildingPanel)->Unit(benchmark::kMicrosecond);

void BM_PanelFrameSmallPanel(benchmark::State& state) {
  PanelCity city;
  SmallPanel::Instance->ShowNotEnoughMoney(1e9);
  if (!city.Settle(state, [] { return SmallPanel::Instance->IsShown(); })) return;
  PanelCity::MeasureFrames(state, {});
}
BENCHMARK(BM_PanelFrameSmallPanel)->Unit(benchmark::kMicrosecond);

void BM_PanelFrameSmallInfoPanel(benchmark::State& state) {
  PanelCity city;
  SmallInfoPanel::Instance->Show(OfflineIncomePanel::HelpEarningsText());
  if (!city.Settle(state, [] { return SmallInfoPanel::Instance->IsShown(); })) return;
  PanelCity::MeasureFrames(state, {});
}
BENCHMARK(BM_PanelFrameSmallInfoPanel)->Unit(benchmark::kMicrosecond);

// Each shown cell refreshes its button (their quarter-second loops all falling in the frame).
void ResearchPanelFrame(benchmark::State& state, bool epicTab) {
  PanelCity city;
  city.RaiseEveryResearch();
  UpgradesPanel& panel = *UpgradesPanel::Instance;
  panel.Show();
  if (epicTab) panel.ShowEpicUpgrades();
  if (!city.Settle(state, [&panel] { return !panel.hidden(); })) return;
  const std::vector<UpgradeElement*> shown = platform::Engine::FindObjectsOfType<UpgradeElement>();
  PanelCity::MeasureFrames(state, [&shown] {
    for (UpgradeElement* cell : shown) cell->SetButton();
  });
  state.counters["cellsShown"] = static_cast<double>(shown.size());
}
void BM_PanelFrameResearchCommonTab(benchmark::State& state) {
  ResearchPanelFrame(state, false);
}
BENCHMARK(BM_PanelFrameResearchCommonTab)->Unit(benchmark::kMicrosecond);
void BM_PanelFrameResearchEpicTab(benchmark::State& state) {
  ResearchPanelFrame(state, true);
}
BENCHMARK(BM_PanelFrameResearchEpicTab)->Unit(benchmark::kMicrosecond);

void BM_PanelFrameBoostsPanel(benchmark::State& state) {
  PanelCity city;
  BoostsPanel::Instance->ShowBoostsPanel();
  if (!city.Settle(state, [] { return !BoostsPanel::Instance->hidden(); })) return;
  MultipliersSetup* list = platform::Engine::FindObjectOfType<MultipliersSetup>();
  PanelCity::MeasureFrames(state, [list] {
    if (list) list->RefreshAll();
  });
}
BENCHMARK(BM_PanelFrameBoostsPanel)->Unit(benchmark::kMicrosecond);

void BM_PanelFrameDoubleBoostPanel(benchmark::State& state) {
  PanelCity city;
  MultipliersManager::Instance->AddAdBonus();
  DoubleBoostPanel& panel = *DoubleBoostPanel::Instance;
  panel.Show();
  if (!city.Settle(state, [&panel] { return !panel.hidden(); })) return;
  PanelCity::MeasureFrames(state, [&panel] { panel.Setup(); });
}
BENCHMARK(BM_PanelFrameDoubleBoostPanel)->Unit(benchmark::kMicrosecond);

// Two boosts running and the doubler, so the overview lists three lines with their times.
void BM_PanelFrameBoostsInfoPanel(benchmark::State& state) {
  PanelCity city;
  MultipliersManager& multipliers = *MultipliersManager::Instance;
  for (MultiplierBoost& boost : multipliers.MultiplierBoosts) {
    if (multipliers.ActiveMultipliers().size() == 2) break;
    multipliers.AddMultipliersToOwned(boost.ID, 1);
    multipliers.UseMultiplier(boost);
  }
  multipliers.AddAdBonus();
  BoostsInfoPanel& panel = *BoostsInfoPanel::Instance;
  panel.Show();
  if (!city.Settle(state, [&panel] { return !panel.hidden(); })) return;
  PanelCity::MeasureFrames(state, [&panel] { panel.Refresh(); });
  state.counters["boostsRunning"] = static_cast<double>(multipliers.ActiveMultipliers().size());
}
BENCHMARK(BM_PanelFrameBoostsInfoPanel)->Unit(benchmark::kMicrosecond);

// An hour and a half away with money and citizens waiting, the double-up offered.
void BM_PanelFrameOfflineIncomePanel(benchmark::State& state) {
  PanelCity city;
  OfflineManager& offline = *OfflineManager::Instance;
  offline.WaitindToCollect = true;
  offline.CanDouble = true;
  offline.Money = 4.2e6;
  offline.People = 350.0;
  offline.OfflineTimeSpan = platform::TimeSpan(0, 1, 30, 0);
  OfflineIncomePanel::Instance->OfflineManagerOnOnOfflineIncome();
  if (!city.Settle(state, [] { return !OfflineIncomePanel::Instance->hidden(); })) return;
  PanelCity::MeasureFrames(state, {});
}
BENCHMARK(BM_PanelFrameOfflineIncomePanel)->Unit(benchmark::kMicrosecond);

// The four cells redraw every frame.
void BM_PanelFrameParcelsPanel(benchmark::State& state) {
  PanelCity city;
  FillParcelSlots();
  ParcelsPanel::Instance->Open();
  if (!city.Settle(state, [] { return !ParcelsPanel::Instance->hidden(); })) return;
  const std::vector<ParcelElement*> cells = platform::Engine::FindObjectsOfType<ParcelElement>();
  PanelCity::MeasureFrames(state, [&cells] {
    for (ParcelElement* cell : cells) cell->Redraw();
  });
  state.counters["cells"] = static_cast<double>(cells.size());
}
BENCHMARK(BM_PanelFrameParcelsPanel)->Unit(benchmark::kMicrosecond);

// A locked parcel behind the unlocking one: the panel offers to buy it with gold.
void BM_PanelFrameParcelInfoPanel(benchmark::State& state) {
  PanelCity city;
  FillParcelSlots();
  ParcelInfoPanel& panel = *ParcelInfoPanel::Instance;
  panel.ShowParcel(1, [] {});
  if (!city.Settle(state, [&panel] { return !panel.hidden(); })) return;
  PanelCity::MeasureFrames(state, [&panel] { panel.Refresh(); });
}
BENCHMARK(BM_PanelFrameParcelInfoPanel)->Unit(benchmark::kMicrosecond);

void BM_PanelFramePrestigePanel(benchmark::State& state) {
  PanelCity city;
  PrestidgePanel::Instance->Show();
  if (!city.Settle(state, [] { return !PrestidgePanel::Instance->hidden(); })) return;
  PanelCity::MeasureFrames(state, {});
}
BENCHMARK(BM_PanelFramePrestigePanel)->Unit(benchmark::kMicrosecond);

void BM_PanelFrameMissionPanel(benchmark::State& state) {
  PanelCity city;
  MissionPanel& panel = *MissionPanel::Instance;
  panel.Show();
  if (!city.Settle(state, [&panel] { return !panel.hidden(); })) return;
  PanelCity::MeasureFrames(state, [&panel] { panel.SetUpMission(); });
}
BENCHMARK(BM_PanelFrameMissionPanel)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace brickvale
