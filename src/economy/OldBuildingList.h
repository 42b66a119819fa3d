#pragma once

#include <algorithm>
#include <vector>

#include "foundation/BuildingObjectSave.h"

namespace brickvale {

// Whether a saved list holds more than one entry on plot 0. Lists written before buildings were tied
// to plots carry 0 in every entry, and plot ids start at 1, so no list written since does.
template <typename Save>
bool HasSeveralOnPlotZero(const std::vector<Save>& saved) {
  return std::count_if(saved.begin(), saved.end(), [](const Save& entry) { return entry.BuildingId == 0; }) >
         1;
}

// Whether a saved business or vehicle list comes from before plots existed. Converted from the
// key-and-flag form, every built entry of such a list sits on plot 0, so for these lists one built
// entry on plot 0 is enough to tell as well.
inline bool IsOldBuildingList(const std::vector<BuildingObjectSave>& saved) {
  const bool builtOnPlotZero = std::any_of(saved.begin(), saved.end(), [](const BuildingObjectSave& entry) {
    return entry.Value && entry.BuildingId == 0;
  });
  return builtOnPlotZero || HasSeveralOnPlotZero(saved);
}

}  // namespace brickvale
