#pragma once

#include <memory>

#include "platform/render/Mesh.h"

namespace brickvale {

// The citizens: small chunky figures about 1 tall, facing +z, standing on the origin. The shirt (and
// the dress) is the tinted part.
class CitizenModels {
 public:
  enum class Kind { Man, Woman, Child };
  static constexpr int kKindCount = 3;

  static std::shared_ptr<const platform::Mesh> Build(Kind kind);
};

}  // namespace brickvale
