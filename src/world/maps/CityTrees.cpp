/*
 * Derives a city's trees from its block areas and seed alone, so repeated calls on an unchanged
 * map return the same list in the same order.
 */
#include "world/maps/CityTrees.h"

#include "world/maps/SeededPick.h"

namespace brickvale {

std::vector<CityTrees::Tree> CityTrees::Of(const CityMap& map) {
  std::vector<Tree> trees;
  for (size_t block = 0; block < map.Walkables.size(); ++block) {
    // The generator appends the block areas before the other walkables, so the first different id
    // ends the search; a block listed later would get no trees.
    if (map.Walkables[block].AreaId != CityMap::kBlockArea) break;
    const auto& points = map.Walkables[block].Points;
    const auto id = static_cast<int32_t>(block);
    // Corners 0 and 2 must be opposite for their midpoint to be the centre.
    const CityMap::Point centre{(points[0].X + points[2].X) * 0.5, (points[0].Z + points[2].Z) * 0.5};
    for (size_t corner = 0; corner < points.size(); ++corner) {
      // Two corners in three get a tree, most of the way out from the block's middle.
      if (SeededPick::Of(map.Seed, id, 1 + corner, 3) == 0) continue;
      // With a block half of 7.5, the tree stands 6.225 from the centre on each axis.
      const CityMap::Point at{centre.X + (points[corner].X - centre.X) * 0.83,
                              centre.Z + (points[corner].Z - centre.Z) * 0.83};
      trees.push_back({at, SeededPick::Of(map.Seed, id, 7, 2) != 0,
                       static_cast<double>(SeededPick::Of(map.Seed, id, 9, 360))});
    }
  }
  return trees;
}

}  // namespace brickvale
