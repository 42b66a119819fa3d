#pragma once

#include <string>

#include "platform/Component.h"
#include "platform/Handle.h"
#include "platform/Subscription.h"
#include "platform/Task.h"

namespace platform::ui {
class Button;
class Text;
}  // namespace platform::ui

namespace brickvale {

class MissionPanel;
class NotificableObject;

// The heads-up mission button: the current mission's progress as a whole percentage, its badge raised
// once the mission can be claimed; it opens the mission panel.
class MissionIcon : public platform::Component {
 public:
  // "99%" for 0.997: whole percents, rounded down so 100% means claimable, from 0% to 100% whatever
  // the progress.
  // 0.29 reads 29%, although 0.29 x 100 falls just short of 29 in doubles.
  static std::string PercentText(double progress);

  platform::Handle<platform::ui::Text> _text;
  platform::Handle<NotificableObject> _notificableObject;
  platform::Handle<platform::ui::Button> _button;
  // The panel the button opens.
  platform::Handle<MissionPanel> _missionPanel;

  // The percentage and the badge from the current mission now; nothing without one.
  void Refresh();

 protected:
  void Start() override;
  void OnEnable() override;

 private:
  platform::Task RefreshLoop();

  platform::Subscription _onClick;
};

}  // namespace brickvale
