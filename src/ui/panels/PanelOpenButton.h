#pragma once

#include "platform/Component.h"
#include "platform/Handle.h"
#include "platform/Subscription.h"

namespace brickvale {

class PanelBase;

// Put on a button that opens a panel: a tap opens the panel (or closes it when it is open, as its open button
// does).
class PanelOpenButton : public platform::Component {
 public:
  platform::Handle<PanelBase> _panel;

 protected:
  void Start() override;

 private:
  platform::Subscription _onClick;
};

}  // namespace brickvale
