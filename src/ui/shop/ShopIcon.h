#pragma once

#include "platform/Component.h"
#include "platform/GameObject.h"
#include "platform/Handle.h"
#include "platform/Subscription.h"
#include "platform/Task.h"

namespace brickvale {

// The shop's button on the HUD's gold plate. In a first run's first city it stays out of sight until
// the tutorial is over; everywhere else it shows from the start.
class ShopIcon : public platform::Component {
 public:
  // The button shown and hidden (a child: this component keeps watching while it is hidden).
  platform::Handle<platform::GameObject> _button;

 protected:
  void Awake() override;
  void Start() override;
  void OnDestroy() override;

 private:
  platform::Task WatchTutorial();

  platform::Subscription _onClick;
};

}  // namespace brickvale
