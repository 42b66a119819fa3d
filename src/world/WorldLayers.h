#pragma once

namespace brickvale {

// The physics layers of the city's movers. A car's obstacle probe sees only cars, and its trigger
// brakes only for what stands on the citizens' layer.
class WorldLayers {
 public:
  static constexpr int kVehicle = 9;
  static constexpr int kPerson = 10;
};

}  // namespace brickvale
