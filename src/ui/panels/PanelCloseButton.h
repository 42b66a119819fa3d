#pragma once

#include "platform/Component.h"
#include "platform/Handle.h"
#include "platform/Subscription.h"

namespace brickvale {

class PanelBase;

// Put on a panel's close button: a tap closes the panel.
class PanelCloseButton : public platform::Component {
 public:
  platform::Handle<PanelBase> _panel;

 protected:
  void Start() override;

 private:
  platform::Subscription _onClick;
};

}  // namespace brickvale
