#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "platform/Component.h"
#include "platform/Vector3.h"

namespace brickvale {

// The city scene's registry of its building plots: the house plots, the business plots and the
// vehicles' parking slots, each known by its plot id. The city scene fills it; until the map's plot
// components exist, the plots are just their ids.
class BuildingsManager : public platform::Component {
 public:
  static inline BuildingsManager* Instance = nullptr;

  std::vector<int32_t> HouseBuildings;
  std::vector<int32_t> BusinessBuildings;
  std::vector<int32_t> VehiclesObjects;
  // Where citizens who come by tram step off, indexed by the tram start index.
  std::vector<platform::Vector3> startPoints;

  // The first house plot that shows the house with that ID: its own plot once it is built, or, for
  // the house to buy next, the first empty plot. None when no plot shows it.
  std::optional<int32_t> HouseBuildingByHouseId(int32_t id) const;
  std::optional<int32_t> BusinessBuildingByBusinessId(int32_t id) const;

 protected:
  void Awake() override { Instance = this; }
  void OnDestroy() override {
    if (Instance == this) Instance = nullptr;
  }
};

}  // namespace brickvale
