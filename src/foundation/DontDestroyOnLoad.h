#pragma once

#include "platform/Component.h"

namespace brickvale {

// Keeps its object (its whole root, in fact) across every later scene load.
class DontDestroyOnLoad : public platform::Component {
 protected:
  void Awake() override;
};

}  // namespace brickvale
