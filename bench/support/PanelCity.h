#pragma once

#include <benchmark/benchmark.h>

#include <cstdint>
#include <functional>

#include "economy/GameManager.h"
#include "economy/PeopleManager.h"
#include "platform/GameObject.h"
#include "progression/Upgrade.h"
#include "progression/UpgradesManager.h"
#include "support/BenchCity.h"
#include "support/InterfaceDrawing.h"
#include "ui/hud/Curtain.h"

namespace brickvale {

// A running first city with money to spend, for the benchmarks of a frame with one panel open.
class PanelCity : public BenchCity {
 public:
  static constexpr int kSettleFrames = 60;
  static constexpr double kMoneyStep = 12345.0;

  PanelCity() { GameManager::instance->AddMoney(1e6); }

  // Every research part-way up, so every research cell has a level, a benefit, a price and a button
  // to draw; the epic ones found, so none shows as unknown.
  void RaiseEveryResearch() {
    for (Upgrade& upgrade : UpgradesManager::instance->Upgrades) upgrade.SetLevel(upgrade.MaxLevel / 3);
    for (Upgrade& upgrade : UpgradesManager::instance->EpicUpgrades) upgrade.SetLevel(1);
    UpgradesManager::instance->CalculateMultipliers();
    StepFrames(120);  // the epic tab fills once the ledger is there
  }

  // Lets an opened panel slide in and the curtain come up behind it. A panel that did not open would
  // measure an empty screen: the case stops with an error instead.
  bool Settle(benchmark::State& state, const std::function<bool()>& shown) {
    StepFrames(kSettleFrames);
    if (shown()) return true;
    state.SkipWithError("the panel did not open");
    return false;
  }

  // The interface's work of one frame with the panel open, at its busiest: the money changes and a
  // citizen is born (every listener of the two redraws, the HUD's labels and the panel's among them),
  // the panel's own periodic refresh falls in this frame (`refresh`, may be empty), the curtain (where one is
  // up) copies the HUD's figures, and every canvas is laid out and drawn.
  static void MeasureFrames(benchmark::State& state, const std::function<void()>& refresh) {
    GameManager& game = *GameManager::instance;
    PeopleManager& people = *PeopleManager::Instance;
    platform::GameObject* layer = platform::GameObject::Find("Curtain");
    Curtain* curtain = layer ? layer->GetComponent<Curtain>() : nullptr;
    const uint64_t rebuildsBefore = InterfaceDrawing::MeshRebuilds();
    bool up = true;
    for (auto _ : state) {
      // Up and down by turns: a new figure every frame, and a sum that never runs away.
      if (up) {
        game.AddMoney(kMoneyStep);
      } else {
        game.SubstractMoney(kMoneyStep);
      }
      up = !up;
      people.FireOnPeopleChanged();
      if (refresh) refresh();
      if (curtain && curtain->refresherRunning()) curtain->ShowHudFigures();
      InterfaceDrawing::DrawInterface();
    }
    state.counters["graphicsRebuiltPerFrame"] =
        static_cast<double>(InterfaceDrawing::MeshRebuilds() - rebuildsBefore) /
        static_cast<double>(state.iterations());
  }
};

}  // namespace brickvale
