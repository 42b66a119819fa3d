#pragma once

#include <memory>

#include "platform/render/Mesh.h"

namespace brickvale {

// The houses of the city, one mesh per style. Each stands on the origin, fits a 6 x 6 plot and
// turns its front door to -z. The roof is the tinted part: one mesh serves every roof colour.
class HouseModels {
 public:
  enum class Style { Cottage, Townhouse, Bungalow, Villa, Apartments };
  static constexpr int kStyleCount = 5;

  static std::shared_ptr<const platform::Mesh> Build(Style style);
};

}  // namespace brickvale
