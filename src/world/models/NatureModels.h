#pragma once

#include <memory>

#include "platform/render/Mesh.h"

namespace brickvale {

// Trees and greenery, standing on the origin: a round leafy tree (about 3.4 tall), a pine (4),
// a bush and a flower bed.
class NatureModels {
 public:
  enum class Kind { RoundTree, Pine, Bush, FlowerBed };
  static constexpr int kKindCount = 4;

  static std::shared_ptr<const platform::Mesh> Build(Kind kind);
};

}  // namespace brickvale
