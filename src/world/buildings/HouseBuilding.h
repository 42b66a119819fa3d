#pragma once

#include "economy/HouseData.h"
#include "world/buildings/PlotBuilding.h"

namespace brickvale {

// A house plot of the map: its building follows HousesManager's record for the plot.
class HouseBuilding : public PlotBuilding {
 public:
  // How long after the scene loaded a house still appears without the building effect.
  static constexpr double kQuietSeconds = 1.0;
  // A house this full sends a citizen out shopping now and then, every kWalkerMin to kWalkerMax s.
  static constexpr double kWalkerPeople = 10.0;
  static constexpr float kWalkerMinSeconds = 5.0f;
  static constexpr float kWalkerMaxSeconds = 15.0f;

  explicit HouseBuilding(PlotParts parts);

  // The record on this plot, or the next one to buy when none stands on it; nullptr when every
  // record is built elsewhere (or no manager runs).
  HouseData* House() const;

 protected:
  bool RecordBuilt() const override;
  bool CanBuildNext() const override;
  void Start() override;

 private:
  platform::Task Walkers();
};

}  // namespace brickvale
