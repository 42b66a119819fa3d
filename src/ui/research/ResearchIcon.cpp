/*
 * Keeps the badge's count up to date and, in a first run, holds the button back until one mission
 * completes. Start launches Run, which waits for the GameManager, picks that mission, starts
 * CountLoop beside itself and then polls for completion. Awake wires the click separately, so
 * opening the panel depends on neither task.
 */
#include "ui/research/ResearchIcon.h"

#include <algorithm>
#include <string>

#include "economy/CityManager.h"
#include "economy/GameManager.h"
#include "platform/GameObject.h"
#include "platform/TaskWaits.h"
#include "platform/ui/Button.h"
#include "progression/Mission.h"
#include "progression/MissionsManager.h"
#include "progression/PrestidgeManager.h"
#include "progression/Upgrade.h"
#include "progression/UpgradesManager.h"
#include "ui/hud/GUIManager.h"
#include "ui/hud/NotificableObject.h"
#include "ui/research/UpgradesPanel.h"

namespace brickvale {
namespace {

// Whether the mission with that ID is done; false while the missions are away.
bool MissionCompleted(int32_t id) {
  MissionsManager* missions = MissionsManager::instance;
  // An absent manager counts as not done, so Run goes on waiting instead of showing the button
  // early.
  if (!missions) return false;
  auto found = std::find_if(missions->Missions.begin(), missions->Missions.end(),
                            [id](const Mission& mission) { return mission.ID == id; });
  return found != missions->Missions.end() && found->Completed;
}

}  // namespace

int32_t ResearchIcon::CalculateResearchCount() {
  UpgradesManager* upgrades = UpgradesManager::instance;
  if (!upgrades || !GameManager::instance) return 0;
  int32_t count = 0;
  for (const Upgrade* upgrade : upgrades->UpgradesAvailable()) {
    if (upgrade->Level < upgrade->MaxLevel && upgrade->CanUpgradeReduced()) ++count;
  }
  return count;
}

void ResearchIcon::Awake() {
  if (_button) {
    _onClick = _button->onClick.Subscribe([] {
      if (UpgradesPanel::Instance) UpgradesPanel::Instance->Show();
    });
  }
}

void ResearchIcon::OnDestroy() {
  _onClick.Reset();
}

void ResearchIcon::Start() {
  StartCoroutine(Run());
}

platform::Task ResearchIcon::Run() {
  co_await platform::WaitUntil([] { return GameManager::instance != nullptr; });
  co_await platform::NextFrame{};
  // If the city or the prestige manager is absent at this point, this is not taken for a first run
  // and the button is not held back.
  const bool firstRun = CityManager::instance && CityManager::instance->CurrentCity &&
                        CityManager::instance->CurrentCityID() == 0 && PrestidgeManager::instance &&
                        PrestidgeManager::instance->Prestiges == 0;
  if (firstRun && MissionsManager::instance) {
    const auto& missions = MissionsManager::instance->Missions;
    // With no research mission there is nothing to wait for: the button shows at once.
    for (size_t i = 0; i < missions.size(); ++i) {
      if (missions[i].MissionType != MissionType::Research) continue;
      // If the first research mission is third in the list, the ID of the second is kept. If it
      // leads the list, _prevMission stays -1 and the wait below is skipped.
      if (i > 0) _prevMission = missions[i - 1].ID;
      break;
    }
  }
  // Started before the wait below, so that counting goes on while the button is hidden.
  StartCoroutine(CountLoop());
  if (_prevMission >= 0 && !MissionCompleted(_prevMission)) {
    SetButtonShown(false);
    while (!MissionCompleted(_prevMission)) co_await platform::NextSlowStep{};
    SetButtonShown(true);
  }
}

void ResearchIcon::SetButtonShown(bool shown) {
  // The holder of the button and its shadow.
  for (size_t i = 0; i < gameObject().ChildCount(); ++i) gameObject().Child(i).SetActive(shown);
}

platform::Task ResearchIcon::CountLoop() {
  // Has no end of its own: it counts, waits kCountSeconds and counts again.
  while (true) {
    const int32_t count = CalculateResearchCount();
    const bool panelOpen = GUIManager::Instance && GUIManager::Instance->SomePanelActive();
    // A change seen while a panel is open is only put off: Counter keeps the old number, so the
    // first pass after closing still sees the difference and notifies.
    if (count != Counter && !panelOpen) {
      Counter = count;
      if (_notificableObject) _notificableObject->Notify(std::to_string(count));
    }
    co_await platform::WaitForSeconds(kCountSeconds);
  }
}

}  // namespace brickvale
