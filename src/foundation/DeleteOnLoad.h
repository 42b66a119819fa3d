#pragma once

#include "platform/Component.h"
#include "platform/Object.h"

namespace brickvale {

// Removes its object as soon as the scene loads: for helpers that only exist while a scene is edited.
class DeleteOnLoad : public platform::Component {
 protected:
  void Awake() override { platform::Object::Destroy(gameObject()); }
};

}  // namespace brickvale
