#pragma once

#include <cstdint>

#include "platform/Color.h"
#include "platform/Component.h"
#include "platform/GameObject.h"
#include "platform/Handle.h"
#include "platform/Subscription.h"
#include "progression/DailyReward.h"
#include "progression/DailyRewardManager.h"

namespace platform::ui {
class Button;
class CanvasGroup;
class Image;
class Text;
}  // namespace platform::ui

namespace brickvale {

class ButtonAnimation;

// One day of the daily gifts on the daily-reward panel: what it gives, whether it has been taken,
// is waiting to be taken, or is still to come (a special gift shows what it is, any other a question
// mark). A tap on the available day collects it; a tap on any other day is refused with a sound.
// Refreshed when shown and whenever a gift is collected.
class DailyRewardElement : public platform::Component {
 public:
  platform::Handle<platform::ui::Text> _topText;
  platform::Handle<platform::ui::Text> _dayText;
  platform::Handle<platform::ui::Image> _icon;
  platform::Handle<platform::GameObject> _doneImage;
  platform::Handle<platform::ui::CanvasGroup> _canvasGroup;
  platform::Handle<platform::ui::Image> _cellImage;
  // The attention animation of the available day.
  platform::Handle<ButtonAnimation> _butonAnimation;
  platform::Handle<platform::GameObject> _border;
  // The rays turning behind the available day's picture.
  platform::Handle<platform::GameObject> _sunburst;
  // The tap target: the cell's face.
  platform::Handle<platform::ui::Button> _button;
  DailyReward _reward;
  int32_t _day = 0;

  // The cell's look from the day's status now; nothing while no city is loaded.
  void Refresh();
  // The cell's tap: collects the day when it is the available one, otherwise plays the refusal.
  void GiveReward();

  // The look of each status, in the registry's colours (the palette's while there is no registry).
  struct Look {
    bool done;
    float alpha;
    bool shown;  // the gift's own text and picture; otherwise "unknown" and the question mark
    platform::Color cell;
    bool highlighted;  // the attention animation, the border and the rays
  };
  static Look LookOf(ICRewardStatus status, bool special);

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  platform::Subscription _onClick;
  platform::Subscription _onRewardCollected;
};

}  // namespace brickvale
