#pragma once

#include "platform/GameObject.h"
#include "platform/Vector3.h"

namespace brickvale {

class MathTools {
 public:
  // A point on the horizontal circle of `radius` around `center`, at an angle drawn from the game's
  // random source.
  static platform::Vector3 RandomCircle(platform::Vector3 center, float radius);
  // The position of the selected interface element relative to the top of its hierarchy: its own
  // local position plus its ancestors', less the top-most ancestor's. Zero with nothing selected.
  static platform::Vector3 AbsolutePositionOfSelectedButton(const platform::GameObject* selected);
};

}  // namespace brickvale
