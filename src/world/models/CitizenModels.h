#pragma once

#include <memory>

#include "platform/render/Mesh.h"

namespace brickvale {

// The citizens: small chunky figures about 1 tall, facing +z, standing on the origin. The shirt (and
// the dress) is the tinted part. A walking citizen is put together from parts, so that its legs and
// arms can swing: the body (torso, head, hair) stands on the origin, and each leg and arm hangs from
// its pivot (hip, shoulder) at its own origin.
class CitizenModels {
 public:
  enum class Kind { Man, Woman, Child };
  static constexpr int kKindCount = 3;
  enum class Part { Whole, Body, Leg, Arm };

  // Where the limbs of a kind hang from the body, in the figure's space.
  struct Joints {
    float hipHeight = 0.0f;
    float legSide = 0.0f;  // x of the right leg; the left one mirrors it
    float shoulderHeight = 0.0f;
    float armSide = 0.0f;
  };

  static std::shared_ptr<const platform::Mesh> Build(Kind kind, Part part = Part::Whole);
  static Joints JointsOf(Kind kind);
};

}  // namespace brickvale
