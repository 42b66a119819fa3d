#include <gtest/gtest.h>

#include "economy/AssetReader.h"
#include "game/CityPreparation.h"

namespace brickvale {
namespace {

// Started ahead or not, a city's preparation gives the same map and a usable mesh; a map that cannot
// be read is an AssetError when the scene's builder takes it, on the thread that builds the scene.
TEST(CityPreparation, GivesTheSameMapAndAMeshWhetherStartedAheadOrNot) {
  CityPreparation::Start(0);
  CityPreparation::Start(0);  // a second ask while the first is under way changes nothing
  CityPreparation::Prepared ahead = CityPreparation::Take(0);
  CityPreparation::Prepared now = CityPreparation::Take(0);
  EXPECT_EQ(ahead.map.ToJson(), now.map.ToJson());
  EXPECT_EQ(ahead.map.CityId, 0);
  CityNavMesh::Built aheadMesh = ahead.mesh.get();
  CityNavMesh::Built nowMesh = now.mesh.get();
  ASSERT_NE(aheadMesh.mesh, nullptr) << aheadMesh.error;
  ASSERT_NE(nowMesh.mesh, nullptr) << nowMesh.error;
  EXPECT_EQ(aheadMesh.mesh->PolygonCount(), nowMesh.mesh->PolygonCount());
}

TEST(CityPreparation, AMapThatCannotBeReadIsAnErrorForTheBuilder) {
  CityPreparation::Start(99);
  EXPECT_THROW(CityPreparation::Take(99), AssetError);
  EXPECT_THROW(CityPreparation::Take(99), AssetError);
}

}  // namespace
}  // namespace brickvale
