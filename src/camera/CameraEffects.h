#pragma once

#include "platform/Component.h"
#include "platform/Event.h"
#include "platform/Subscription.h"

namespace brickvale {

// The city view's screen effects that follow the panels: a background blur is switched on while a
// panel opens and off when it has closed. This version of the game draws no blur, so both reactions
// leave the view as it is; the subscriptions keep the place where the blur is wired in. The camera
// knows nothing of the interface: whoever installs the effects hands them the panels' events.
class CameraEffects : public platform::Component {
 public:
  // The events raised as a panel starts to show and once one is hidden; both outlive the component.
  CameraEffects(platform::Event<>& panelShown, platform::Event<>& panelHidden);

  // How many panel-shown and panel-hidden events reached this component while it was enabled.
  int panelShows() const { return _panelShows; }
  int panelHides() const { return _panelHides; }

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  void OnPanelShow();
  void OnPanelHide();

  platform::Event<>& _panelShown;
  platform::Event<>& _panelHidden;
  int _panelShows = 0;
  int _panelHides = 0;
  platform::Subscription _onPanelShow;
  platform::Subscription _onPanelHide;
};

}  // namespace brickvale
