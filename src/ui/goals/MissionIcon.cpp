#include "ui/goals/MissionIcon.h"

#include <algorithm>
#include <cmath>

#include "platform/TaskWaits.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "progression/MissionsManager.h"
#include "ui/goals/MissionPanel.h"
#include "ui/hud/NotificableObject.h"

namespace brickvale {

std::string MissionIcon::PercentText(double progress) {
  // A product within rounding of a whole percent counts as that percent: 29 of 100 is 0.29, and
  // 0.29 x 100 is 28.999... in doubles, which must not read 28%. A counter behind the mission's start
  // value (a save edited, or written by another version) gives a negative progress: the plate reads
  // 0% until the counter has caught up, rather than a figure no player could make sense of.
  constexpr double kRounding = 1e-9;
  const double shown = std::clamp(std::floor(progress * 100.0 + kRounding) / 100.0, 0.0, 1.0);
  return std::to_string(std::lround(shown * 100.0)) + "%";
}

void MissionIcon::Start() {
  if (_button) {
    _onClick = _button->onClick.Subscribe([panel = _missionPanel] {
      if (MissionPanel* missionPanel = panel.Get()) missionPanel->Show();
    });
  }
}

void MissionIcon::OnEnable() {
  StartCoroutine(RefreshLoop());
}

platform::Task MissionIcon::RefreshLoop() {
  while (true) {
    Refresh();
    co_await platform::NextSlowStep();
  }
}

void MissionIcon::Refresh() {
  const MissionsManager* missions = MissionsManager::instance;
  if (!missions || !missions->CurrentMission()) return;
  const double progress = missions->CurrentMissionProgress();
  if (_text) _text->SetText(PercentText(progress));
  if (NotificableObject* badge = _notificableObject.Get()) {
    if (progress >= 1.0) {
      badge->Notify(std::string());
    } else {
      badge->Notify(false);
    }
  }
}

}  // namespace brickvale
