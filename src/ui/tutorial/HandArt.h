#pragma once

#include <string>

#include "platform/GameObject.h"
#include "platform/Vector2.h"

namespace brickvale {

class HandAnimation;

// The tutorial's pointing hands: pictures of the icon sheet that take no taps, pivoted on the
// fingertip, so a hand placed at a point touches it and its pulse presses towards it.
class HandArt {
 public:
  static constexpr const char* kPointingDown = "HandPointer";
  static constexpr const char* kPointingRight = "HandPointerRight";

  // A pulsing hand under `parent`, inactive until shown: `sprite` of `size` reference pixels,
  // its fingertip `fingertip` (a fraction of the picture) at `offset` from `anchor` of the parent.
  // A mirrored hand is flipped left to right about its fingertip.
  static HandAnimation& TapHand(platform::GameObject& parent, std::string name, platform::Vector2 anchor,
                                platform::Vector2 offset, float size, const char* sprite,
                                platform::Vector2 fingertip, bool mirrored);
};

}  // namespace brickvale
