#pragma once

#include <cstdint>

#include "platform/Component.h"
#include "platform/Handle.h"
#include "platform/Subscription.h"
#include "platform/Task.h"

namespace platform::ui {
class Button;
}  // namespace platform::ui

namespace brickvale {

struct Mission;
class NotificableObject;

// The research button of the HUD: opens the research panel, and its badge counts the researches
// the player can afford right now. In the first city of a first run it waits, hidden, until the
// mission before the first research mission is done.
class ResearchIcon : public platform::Component {
 public:
  // The last count shown on the badge.
  static inline int32_t Counter = 0;
  // Seconds between two counts.
  static constexpr double kCountSeconds = 1.0;

  platform::Handle<NotificableObject> _notificableObject;
  // The button, under this component's object: the object stays active, so that the component's
  // tasks run while the button and its shadow are hidden.
  platform::Handle<platform::ui::Button> _button;

  // The researches of the open tiers below their maximum level whose price the money covers.
  static int32_t CalculateResearchCount();

 protected:
  void Awake() override;
  void Start() override;
  void OnDestroy() override;

 private:
  platform::Task Run();
  platform::Task CountLoop();
  void SetButtonShown(bool shown);

  // The mission before the first research mission, by ID; -1 when there is none to wait for.
  int32_t _prevMission = -1;
  platform::Subscription _onClick;
};

}  // namespace brickvale
