#pragma once

#include <memory>

#include "platform/render/Mesh.h"

namespace brickvale {

// Every model of the city, built once on first use and shared: renderers that share a mesh are
// drawn in one batch, so the whole city costs one draw call per kind of thing. Main thread only.
class CityModels {
 public:
  enum class Id {
    Cottage,
    Townhouse,
    Bungalow,
    Villa,
    Apartments,
    Cafe,
    Grocery,
    Boutique,
    Hatchback,
    Sedan,
    Van,
    Pickup,
    Tram,
    Man,
    Woman,
    Child,
    Plane,
    Propeller,
    Package,
    RoundTree,
    Pine,
    Bush,
    FlowerBed,
    Bank,
    Flag,
    TramStation,
    Crossroad,
    StreetLamp,
    EmptyPlot,
    CoinSign,
    WarningCone,
  };
  static constexpr int kCount = static_cast<int>(Id::WarningCone) + 1;

  static const std::shared_ptr<const platform::Mesh>& Get(Id id);
};

}  // namespace brickvale
