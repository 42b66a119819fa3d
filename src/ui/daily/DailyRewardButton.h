#pragma once

#include <optional>

#include "platform/Component.h"
#include "platform/GameObject.h"
#include "platform/Handle.h"
#include "platform/Subscription.h"
#include "platform/Task.h"

namespace brickvale {

class GUIManager;
class NotificableObject;

// The HUD's daily-reward button, which opens the daily-reward panel. It is in sight only when there
// is something to collect: before the first gift has ever been collected, once the city's base
// income passes 300 a second (a brand-new player is not shown it at once); afterwards, while a gift is
// ready. Judged every second and whenever a gift is collected.
class DailyRewardButton : public platform::Component {
 public:
  static constexpr double kFirstGiftIncome = 300.0;
  static constexpr double kCheckSeconds = 1.0;

  // The button with its shadow: what is shown and hidden.
  platform::Handle<platform::GameObject> _buttonImage;
  platform::Handle<NotificableObject> _badge;

  // Whether the button should be in sight now; empty while no city is loaded.
  static std::optional<bool> ShouldShow();
  // Shows or hides the button by the rule; leaves it as it is while no city is loaded.
  void Check();

  // The button in the HUD's left column, at the daily reward's row.
  static DailyRewardButton& Build(GUIManager& hud);

 protected:
  void Awake() override;
  void Start() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  platform::Task CheckLoop();

  platform::Subscription _onRewardCollected;
  platform::Subscription _onClick;
};

}  // namespace brickvale
