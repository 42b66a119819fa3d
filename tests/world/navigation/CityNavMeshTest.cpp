#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "economy/AssetRegistry.h"
#include "economy/CitiesData.h"
#include "platform/navigation/NavMesh.h"
#include "world/maps/CityMap.h"
#include "world/maps/CityTrees.h"
#include "world/navigation/CityNavMesh.h"
#include "world/navigation/PathData.h"

namespace brickvale {
namespace {

platform::Vector3 At(CityMap::Point point) {
  return {static_cast<float>(point.X), 0.0f, static_cast<float>(point.Z)};
}

// Every city's citizens can reach every door from both tram starts and every business from every
// house, keeping to the sidewalks, crossings and the platform; never over a street, a building or a
// tree's trunk.
TEST(CityNavMeshes, EveryDoorIsReachableFromTheTramAndFromEveryHouseAroundTheTrees) {
  const auto cities = AssetRegistry::Load<CitiesData>(CitiesData::kResourceName).citiesData;
  for (const City& city : cities) {
    SCOPED_TRACE(city.Name);
    const CityMap map = CityMap::Load(CityMap::DefaultFile(city.ID));
    auto mesh = platform::NavMesh::Build(CityNavMesh::AreasOf(map), CityNavMesh::MeshSettings());
    auto expectWalk = [&](platform::Vector3 from, platform::Vector3 to, const std::string& what) {
      SCOPED_TRACE(what);
      platform::NavMeshPath path;
      ASSERT_TRUE(mesh->CalculatePath(from, to, PathData::kAreaMask, path));
      EXPECT_EQ(path.status, platform::NavMeshPathStatus::PathComplete);
      ASSERT_FALSE(path.corners.empty());
      EXPECT_LT((path.corners.back() - to).Magnitude(), 0.5f);
      // Corners hug the edges of the forbidden areas, so a leg's middle may lie on such an edge, but
      // never further from the citizens' ground than a hair.
      for (size_t i = 1; i < path.corners.size(); ++i) {
        const platform::Vector3 middle = platform::Vector3::Midpoint(path.corners[i - 1], path.corners[i]);
        EXPECT_TRUE(mesh->SamplePosition(middle, 0.05f, PathData::kAreaMask).has_value())
            << "over " << mesh->AreaAt(middle).value_or(-1) << " at " << middle.x << ", " << middle.z;
      }
    };
    for (const auto& house : map.Houses) {
      for (size_t t = 0; t < map.TramStarts.size(); ++t)
        expectWalk(At(map.TramStarts[t].Position), At(house.Door),
                   "tram " + std::to_string(t) + " to house " + std::to_string(house.BuildingId));
      for (const auto& business : map.Businesses)
        expectWalk(At(house.Door), At(business.Door),
                   "house " + std::to_string(house.BuildingId) + " to business " +
                       std::to_string(business.BuildingId));
    }
    const std::vector<CityTrees::Tree> trees = CityTrees::Of(map);
    EXPECT_FALSE(trees.empty());
    for (const CityTrees::Tree& tree : trees) {
      EXPECT_FALSE(mesh->SamplePosition(At(tree.Position), 0.05f, PathData::kAreaMask).has_value())
          << "a citizen may walk through the tree at " << tree.Position.X << ", " << tree.Position.Z;
    }
  }
}

}  // namespace
}  // namespace brickvale
