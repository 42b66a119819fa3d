#pragma once

#include "platform/Component.h"
#include "platform/Handle.h"

namespace brickvale {

// Disables `component` one frame after it starts: lets a component run its own Start and first frame
// and then stand still.
class DisableAfterStart : public platform::Component {
 public:
  platform::Handle<platform::Component> component;

 protected:
  void Start() override;

 private:
  platform::Task DisableNextFrame();
};

}  // namespace brickvale
