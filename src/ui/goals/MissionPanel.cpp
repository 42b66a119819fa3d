/*
 * Keeps a panel in step with the current mission of MissionsManager. Show fills it and starts a
 * coroutine that redraws it once a second; Hide and InstantHide stop that coroutine before the
 * base class closes the panel. Claiming hides the panel, completes the mission and redraws.
 */
#include "ui/goals/MissionPanel.h"

#include <algorithm>

#include "platform/TaskWaits.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "progression/MissionsManager.h"

namespace brickvale {

void MissionPanel::Awake() {
  Instance = this;
}

void MissionPanel::OnDestroy() {
  if (Instance == this) Instance = nullptr;
}

void MissionPanel::Start() {
  if (_button) _onClaim = _button->onClick.Subscribe([this] { Claim(); });
}

void MissionPanel::Show() {
  // Read before the base Show, which can change both conditions.
  const bool opening = hidden() && !(_panel && _panel->activeSelf());
  PanelBase::Show();
  if (!opening) return;
  SetUpMission();
  if (!_refresh) _refresh = StartCoroutine(RefreshLoop());
}

void MissionPanel::Hide() {
  StopRefresh();
  PanelBase::Hide();
}

void MissionPanel::InstantHide() {
  StopRefresh();
  PanelBase::InstantHide();
}

void MissionPanel::StopRefresh() {
  if (_refresh) StopCoroutine(_refresh);
  // Cleared so that the next opening, which tests this handle, starts a new loop.
  _refresh = {};
}

platform::Task MissionPanel::RefreshLoop() {
  while (true) {
    co_await platform::WaitForSeconds(1.0);
    SetUpMission();
  }
}

void MissionPanel::SetUpMission() {
  MissionsManager* missions = MissionsManager::instance;
  if (!missions) return;
  Mission* mission = missions->CurrentMission();
  if (!mission) {
    if (descriprionText) descriprionText->SetText("Congratulations!");
    if (rewardText) rewardText->SetText("All missions done!");
    if (missionBar) missionBar->SetFillAmount(1.0f);
    if (_button) _button->SetInteractable(false);
    return;
  }
  const double progress = missions->CurrentMissionProgress();
  if (descriprionText) descriprionText->SetText(MissionsManager::MissionDescription(*mission));
  if (rewardText) rewardText->SetText("Reward: " + mission->Reward.ToString());
  // Only the bar is clamped: progress 1.2 fills it to 1 and enables claiming, 0.5 fills half and
  // leaves the button off.
  if (missionBar) missionBar->SetFillAmount(static_cast<float>(std::clamp(progress, 0.0, 1.0)));
  if (_button) _button->SetInteractable(progress >= 1.0);
}

void MissionPanel::Claim() {
  MissionsManager* missions = MissionsManager::instance;
  Hide();
  if (missions) missions->CompleteMission();
  // Hide has ended the refresh, so this call is what redraws the panel after CompleteMission.
  SetUpMission();
}

}  // namespace brickvale
