#pragma once

#include <memory>

#include "platform/render/Mesh.h"

namespace brickvale {

// The city's one-of-a-kind buildings, standing on the origin with their fronts to -z: the bank
// (about 8 x 7), the flag on its plinth (the cloth is tinted: each city shows its own colour), and
// the tram station's platform and shelter (12 long along z, the track beside it at x = -2.6).
class LandmarkModels {
 public:
  static constexpr float kStationTrackOffset = -2.6f;

  static std::shared_ptr<const platform::Mesh> BuildBank();
  static std::shared_ptr<const platform::Mesh> BuildFlag();
  static std::shared_ptr<const platform::Mesh> BuildTramStation();
};

}  // namespace brickvale
