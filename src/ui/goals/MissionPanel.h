#pragma once

#include "platform/Handle.h"
#include "platform/Subscription.h"
#include "platform/Task.h"
#include "platform/TaskScheduler.h"
#include "ui/panels/PanelBase.h"

namespace platform::ui {
class Button;
class Image;
class Text;
}  // namespace platform::ui

namespace brickvale {

// The current mission: what to do, what it gives, how far along it is, and the claim button, which
// reacts once the mission is done. After the last mission it congratulates. Refreshed every second
// while shown.
class MissionPanel : public PanelBase {
 public:
  static inline MissionPanel* Instance = nullptr;

  platform::Handle<platform::ui::Image> missionBar;
  platform::Handle<platform::ui::Text> descriprionText;
  platform::Handle<platform::ui::Text> rewardText;
  platform::Handle<platform::ui::Button> _button;

  void Show() override;
  void Hide() override;
  void InstantHide() override;
  // The texts, the bar and the button from the current mission now.
  void SetUpMission();
  // The claim button: the panel closes and the mission's reward is given.
  void Claim();

 protected:
  void Awake() override;
  void Start() override;
  void OnDestroy() override;

 private:
  platform::Task RefreshLoop();
  void StopRefresh();

  platform::TaskHandle _refresh;
  platform::Subscription _onClaim;
};

}  // namespace brickvale
