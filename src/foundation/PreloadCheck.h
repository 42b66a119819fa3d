#pragma once

#include "platform/Component.h"

namespace brickvale {

// Placed in scenes that need the start-up scene's services: a scene opened on its own, without the
// save store, is replaced by the start-up scene at once.
class PreloadCheck : public platform::Component {
 protected:
  void Awake() override;
};

}  // namespace brickvale
