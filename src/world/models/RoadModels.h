#pragma once

#include <memory>

#include "platform/render/Mesh.h"

namespace brickvale {

// Pieces of the streets. A road runs along z: 4 of asphalt (two lanes) between 1.2 of sidewalk on
// each side, `kWidth` in all; a crossroad is the `kWidth` square where two roads meet. The tram
// track, the grass the city stands on and the street lamps come with them.
class RoadModels {
 public:
  static constexpr float kAsphaltWidth = 4.0f;
  static constexpr float kSidewalkWidth = 1.2f;
  static constexpr float kWidth = kAsphaltWidth + 2.0f * kSidewalkWidth;

  // A straight road `length` long, centred on the origin.
  static std::shared_ptr<const platform::Mesh> BuildStraight(float length);
  // The crossing of two roads, with zebra crossings on its four sides.
  static std::shared_ptr<const platform::Mesh> BuildCrossroad();
  // Ballast, sleepers and two rails, `length` long along z.
  static std::shared_ptr<const platform::Mesh> BuildTramTrack(float length);
  // The grass, a `width` by `depth` slab whose top is the ground plane y = 0.
  static std::shared_ptr<const platform::Mesh> BuildGround(float width, float depth);
  static std::shared_ptr<const platform::Mesh> BuildStreetLamp();
};

}  // namespace brickvale
