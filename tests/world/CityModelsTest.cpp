/*
 * Holds every city model to a table of promises: the box it fits in, its least height, whether it
 * has a tinted part and whether it stands on its origin. One test ties the table's length to the
 * number of models, and another walks it and measures each mesh that CityModels::Get returns. The
 * remaining tests check that meshes are shared between calls and that cars point towards +z.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "world/models/CityModels.h"
#include "world/models/PlotModels.h"
#include "world/models/RoadModels.h"

namespace brickvale {
namespace {

using Id = CityModels::Id;

// What each model promises its placer: how big it is and whether it has a tinted part.
struct ModelCase {
  const char* name;
  Id id;
  platform::Vector3 maxSize;  // it fits in this box
  // Compared with the top of the bounds above y = 0, not with their full height. The propeller may
  // measure 2.2 yet needs to reach only 0.9, as it may extend below its origin.
  float minHeight;            // and is at least this tall
  // Checked both ways: a model marked false must not have a single tinted vertex.
  bool tinted;
  bool onOrigin = true;  // stands on y = 0 centred on its origin (a flag stands on its pole)
};

// The table is built at the first call and the same one is returned afterwards.
const std::vector<ModelCase>& Cases() {
  const float plot = PlotModels::kPlotSize + 0.4f;  // a plinth may overhang a little
  static const std::vector<ModelCase> cases = {
      {"Cottage", Id::Cottage, {plot, 6, plot}, 3.5f, true},
      {"Townhouse", Id::Townhouse, {plot, 9, plot}, 6, true},
      {"Bungalow", Id::Bungalow, {plot, 5, plot}, 3, true},
      {"Villa", Id::Villa, {plot, 5, plot}, 3, true},
      {"Apartments", Id::Apartments, {plot, 10, plot}, 7, true},
      {"Cafe", Id::Cafe, {plot, 6, plot}, 3, true},
      {"Grocery", Id::Grocery, {plot, 6, plot}, 3, true},
      {"Boutique", Id::Boutique, {plot, 7, plot}, 4, true},
      {"Hatchback", Id::Hatchback, {1.5f, 1.6f, 2.6f}, 1.0f, true},
      {"Sedan", Id::Sedan, {1.5f, 1.6f, 3.0f}, 1.0f, true},
      {"Van", Id::Van, {1.6f, 2.0f, 3.0f}, 1.4f, true},
      {"Pickup", Id::Pickup, {1.6f, 1.8f, 3.0f}, 1.2f, true},
      {"Tram", Id::Tram, {2.4f, 3.2f, 9.2f}, 2.5f, true},
      {"Man", Id::Man, {0.6f, 1.2f, 0.5f}, 0.9f, true},
      {"Woman", Id::Woman, {0.6f, 1.2f, 0.5f}, 0.85f, true},
      {"Child", Id::Child, {0.5f, 0.9f, 0.4f}, 0.6f, true},
      {"Plane", Id::Plane, {6.5f, 2.5f, 6}, 1, true, false},
      {"Propeller", Id::Propeller, {2.2f, 2.2f, 0.3f}, 0.9f, false, false},
      {"Package", Id::Package, {1.2f, 1.3f, 1.2f}, 0.9f, true},
      {"RoundTree", Id::RoundTree, {3, 4.5f, 3}, 3, false},
      {"Pine", Id::Pine, {2.5f, 4.5f, 2.5f}, 3.5f, false},
      {"Bush", Id::Bush, {2.2f, 1.2f, 2}, 0.6f, false},
      {"FlowerBed", Id::FlowerBed, {2.2f, 1, 1.2f}, 0.5f, false},
      {"Bank", Id::Bank, {9, 8, 8.5f}, 5, false},
      {"Flag", Id::Flag, {3.5f, 7.5f, 2}, 7, true, false},
      {"TramStation", Id::TramStation, {3.5f, 4.5f, 12.5f}, 3, true},
      {"Crossroad", Id::Crossroad, {RoadModels::kWidth, 0.3f, RoadModels::kWidth}, 0.1f, false},
      {"StreetLamp", Id::StreetLamp, {1.2f, 3.2f, 0.6f}, 2.8f, false},
      {"EmptyPlot", Id::EmptyPlot, {PlotModels::kPlotSize, 1, PlotModels::kPlotSize}, 0.5f, false},
      {"CoinSign", Id::CoinSign, {2, 3.5f, 1}, 3, false},
      {"WarningCone", Id::WarningCone, {1, 1.4f, 1}, 1, false},
  };
  return cases;
}

TEST(CityModels, EveryModelIsCoveredHere) {
  // Only the numbers are compared, so each row has to name a different model. A new model needs
  // its row here before this passes.
  EXPECT_EQ(static_cast<int>(Cases().size()), CityModels::kCount);
}

TEST(CityModels, EachStandsOnTheGroundAtTheOriginAndFitsItsPlace) {
  for (const ModelCase& c : Cases()) {
    SCOPED_TRACE(c.name);
    const auto& mesh = CityModels::Get(c.id);
    ASSERT_TRUE(mesh);
    EXPECT_GT(mesh->triangleCount(), 10u);
    const platform::Bounds& bounds = mesh->bounds();
    platform::Vector3 size = bounds.size();
    EXPECT_LE(size.x, c.maxSize.x);
    EXPECT_LE(size.y, c.maxSize.y);
    EXPECT_LE(size.z, c.maxSize.z);
    EXPECT_GE(bounds.max().y, c.minHeight);
    if (c.onOrigin) {
      EXPECT_NEAR(bounds.min().y, 0.0f, 0.05f) << "floats above or sinks into the ground";
      // Centring is checked along x alone, with 0.6 of play; the z centre is left free.
      EXPECT_LE(std::abs(bounds.center.x), 0.6f) << "is not centred on its origin";
    }
    bool tinted = false;
    for (const platform::MeshVertex& v : mesh->vertices()) {
      // One vertex with a tint other than 0 is enough to make the whole model count as tinted.
      tinted = tinted || v.tint != 0;
      EXPECT_NEAR(v.normal.Magnitude(), 1.0f, 1e-3f);
    }
    EXPECT_EQ(tinted, c.tinted) << "the tinted part is what takes each instance's colour";
  }
}

// Compares the mesh pointers themselves, so an equal but separate copy would fail. Code that
// recognises a model by its mesh pointer depends on this.
TEST(CityModels, AreBuiltOnceAndShared) {
  const auto& first = CityModels::Get(Id::Sedan);
  const auto& again = CityModels::Get(Id::Sedan);
  EXPECT_EQ(first.get(), again.get());
  EXPECT_NE(first.get(), CityModels::Get(Id::Van).get());
}

// A car drives towards +z: it is longer than it is wide, and its head lamps are at the front.
TEST(CityModels, CarsFaceForward) {
  for (Id id : {Id::Hatchback, Id::Sedan, Id::Van, Id::Pickup}) {
    const auto& mesh = CityModels::Get(id);
    // A car 1.5 wide must be more than 2.4 long.
    EXPECT_GT(mesh->bounds().size().z, mesh->bounds().size().x * 1.6f);
    float lampZ = 0;
    int lamps = 0;
    for (const platform::MeshVertex& v : mesh->vertices()) {
      // Lamps are recognised by this exact vertex colour, so a change of the head lamps' colour in
      // the models has to be made here too.
      if (v.r == 255 && v.g == 246 && v.b == 200) {
        lampZ += v.position.z;
        ++lamps;
      }
    }
    // Stops before the division below when no vertex has the lamp colour.
    ASSERT_GT(lamps, 0);
    // The mean has to lie well forward: equal lamps at z = 1.2 and z = -1.2 would average 0 and
    // fail.
    EXPECT_GT(lampZ / static_cast<float>(lamps), 1.0f);
  }
}

}  // namespace
}  // namespace brickvale
