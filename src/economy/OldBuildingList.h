#pragma once

#include <algorithm>
#include <vector>

#include "foundation/BuildingObjectSave.h"

namespace brickvale {

// Whether a saved business or vehicle list comes from before plots existed. Converted from the
// key-and-flag form, every built entry of such a list sits on plot 0; plot ids start at 1, so one
// built entry on plot 0 is enough to tell, as is more than one entry there.
inline bool IsOldBuildingList(const std::vector<BuildingObjectSave>& saved) {
  const auto onPlotZero = std::count_if(
      saved.begin(), saved.end(), [](const BuildingObjectSave& entry) { return entry.BuildingId == 0; });
  const bool builtOnPlotZero = std::any_of(saved.begin(), saved.end(), [](const BuildingObjectSave& entry) {
    return entry.Value && entry.BuildingId == 0;
  });
  return builtOnPlotZero || onPlotZero > 1;
}

}  // namespace brickvale
