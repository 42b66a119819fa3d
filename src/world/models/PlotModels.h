#pragma once

#include <memory>

#include "platform/render/Mesh.h"

namespace brickvale {

// What marks ground for sale and what calls for attention: the empty 6 x 6 plot, the coin sign
// that floats over it (coloured when the player can afford it, greyscale when not: the whole
// sign takes its material's greyscale), and the warning cone that bobs over a building at capacity.
// The coin faces -z and stands on the origin, its middle `kCoinHeight` up.
class PlotModels {
 public:
  static constexpr float kPlotSize = 6.0f;
  static constexpr float kCoinHeight = 2.3f;

  static std::shared_ptr<const platform::Mesh> BuildEmptyPlot();
  static std::shared_ptr<const platform::Mesh> BuildCoinSign();
  static std::shared_ptr<const platform::Mesh> BuildWarningCone();
};

}  // namespace brickvale
