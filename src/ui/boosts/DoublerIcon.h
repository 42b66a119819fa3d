#pragma once

#include <vector>

#include "platform/Component.h"
#include "platform/GameObject.h"
#include "platform/Handle.h"
#include "platform/Subscription.h"
#include "platform/Task.h"

namespace brickvale {

class GUIManager;
class NotificableObject;

// The HUD's TV-ad button, which opens the doubler panel. It is in sight only while a rewarded video is
// ready; its badge shows while the doubler is not running. In the first phase of a new game (the
// first city, no prestige, a base income under 1000 a second) it waits, hidden, for that income.
class DoublerIcon : public platform::Component {
 public:
  static constexpr double kFirstPhaseIncome = 1000.0;
  static constexpr double kCheckSeconds = 3.0;

  platform::Handle<platform::GameObject> _button;
  platform::Handle<NotificableObject> _badge;

  static bool InFirstPhase();
  // The badge and whether the button is in sight, from the doubler and the ads now.
  void Check();

  static DoublerIcon& Build(GUIManager& hud);

 protected:
  void Start() override;
  void OnDestroy() override;

 private:
  platform::Task Run();

  std::vector<platform::Subscription> _clicks;
};

}  // namespace brickvale
