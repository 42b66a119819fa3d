#pragma once

#include "economy/BusinessData.h"
#include "world/buildings/PlotBuilding.h"

namespace brickvale {

// A business plot of the map: its building follows BusinessesManager's record for the plot.
class BusinessBuilding : public PlotBuilding {
 public:
  // How long after the scene loaded a business still appears without the building effect.
  static constexpr double kQuietSeconds = 2.0;

  explicit BusinessBuilding(PlotParts parts);

  // The record on this plot, or the next one to buy when none stands on it; nullptr when every
  // record is built elsewhere (or no manager runs).
  BusinessData* Business() const;

 protected:
  bool RecordBuilt() const override;
  bool CanBuildNext() const override;
};

}  // namespace brickvale
