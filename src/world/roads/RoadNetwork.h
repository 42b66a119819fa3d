#pragma once

#include "platform/Component.h"
#include "world/maps/CityMap.h"
#include "world/roads/RoadSystem.h"

namespace brickvale {

// The one street graph of a city scene, where every car reads it. Set when created, cleared when
// destroyed (only while it is still the published one).
class RoadNetwork : public platform::Component {
 public:
  static inline RoadNetwork* instance = nullptr;

  explicit RoadNetwork(RoadSystem roads) : roadSystem(std::move(roads)) {}

  RoadSystem roadSystem;

  // The graph of a map's road nodes and edges; road ids follow the edges' order.
  static RoadSystem FromMap(const CityMap& map);

 protected:
  void Awake() override;
  void OnDestroy() override;
};

}  // namespace brickvale
