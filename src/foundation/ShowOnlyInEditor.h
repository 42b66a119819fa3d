#pragma once

#include "platform/Component.h"
#include "platform/GameObject.h"

namespace brickvale {

// Hides its object in the running game; scene designers see it while editing.
class ShowOnlyInEditor : public platform::Component {
 protected:
  void Awake() override { gameObject().SetActive(false); }
};

}  // namespace brickvale
