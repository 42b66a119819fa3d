#pragma once

#include <memory>

#include "platform/render/Mesh.h"

namespace brickvale {

// The businesses: a café, a grocery and a boutique. Same footing as the houses (origin, 6 x 6 plot,
// shop front to -z); awnings and signs are the tinted parts.
class StoreModels {
 public:
  enum class Style { Cafe, Grocery, Boutique };
  static constexpr int kStyleCount = 3;

  static std::shared_ptr<const platform::Mesh> Build(Style style);
};

}  // namespace brickvale
