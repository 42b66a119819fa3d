#pragma once

#include <memory>

#include "platform/render/Mesh.h"

namespace brickvale {

// Cars and the tram. A car stands on the origin and drives towards +z, about 1.2 wide and 2.4 to
// 2.8 long; its body is tinted, so one mesh is every car of that kind in any colour (and in
// greyscale while unbought). The tram is 9 long on the same axis.
class VehicleModels {
 public:
  enum class Kind { Hatchback, Sedan, Van, Pickup };
  static constexpr int kKindCount = 4;

  static std::shared_ptr<const platform::Mesh> Build(Kind kind);
  static std::shared_ptr<const platform::Mesh> BuildTram();
  // The glow of a braking car's tail lamps, just behind that kind's own lamps: shown while it brakes.
  static std::shared_ptr<const platform::Mesh> BuildBrakeLights(Kind kind);
};

}  // namespace brickvale
