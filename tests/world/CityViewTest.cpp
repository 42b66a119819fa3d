/*
 * Runs the city scene through the game fixture and checks that the view follows the game's state.
 * StartGame has to come first in each test, since it brings up the singletons the tests then read.
 * Purchases and direct changes to the records go in through the managers, and the results are read
 * back through the Shows queries and the number of coin signs in the scene. The later tests cover
 * the camera rig, the shadows setting and the city's name.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "camera/ZorvCam.h"
#include "economy/CityFixture.h"
#include "platform/GameObject.h"
#include "platform/input/InputEvent.h"
#include "platform/input/TouchInput.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/Renderer.h"
#include "services/settings/SettingsManager.h"
#include "world/city/CityName.h"
#include "world/city/CityView.h"
#include "world/models/CityModels.h"

namespace brickvale {
namespace {

class CityViewTest : public testing::CityFixture {
 protected:
  // Dereferences the instance unchecked, so it may be used only once the city is running.
  static CityView& View() { return *CityView::Instance; }
  // The lots for sale the player sees: one coin sign each.
  static int CoinSigns() {
    int signs = 0;
    for (auto* renderer : View().gameObject().GetComponentsInChildren<platform::MeshRenderer>()) {
      // The models' meshes are shared, so comparing pointers is enough to tell a coin sign from
      // any other mesh.
      if (renderer->mesh == CityModels::Get(CityModels::Id::CoinSign)) ++signs;
    }
    return signs;
  }
  // Keeps the map's order, so the comparisons with the managers' lists check the order as well as
  // the ids.
  static std::vector<int32_t> Ids(const std::vector<CityMap::Plot>& plots) {
    std::vector<int32_t> ids;
    for (const auto& plot : plots) ids.push_back(plot.BuildingId);
    return ids;
  }
};

TEST_F(CityViewTest, ANewGameShowsEveryPlotForSaleOnTheFirstCitysMap) {
  StartGame();
  ASSERT_NE(CityView::Instance, nullptr);
  const CityMap& map = View().Map();
  EXPECT_EQ(map.CityId, 0);
  EXPECT_EQ(BuildingsManager::Instance->HouseBuildings, Ids(map.Houses));
  EXPECT_EQ(BuildingsManager::Instance->BusinessBuildings, Ids(map.Businesses));
  EXPECT_EQ(BuildingsManager::Instance->VehiclesObjects.size(), map.VehicleSlotCount());
  // Only houses and businesses carry a sign; vehicle slots add none.
  EXPECT_EQ(CoinSigns(), static_cast<int>(map.Houses.size() + map.Businesses.size()));
  for (const auto& plot : map.Houses) EXPECT_FALSE(View().ShowsHouse(plot.BuildingId));
  for (const auto& plot : map.Businesses) EXPECT_FALSE(View().ShowsBusiness(plot.BuildingId));
  EXPECT_FALSE(View().ShowsVehicle(1));
}

// The building appears with the purchase, before another frame runs.
TEST_F(CityViewTest, ABoughtBuildingAppearsOnItsPlotAtOnce) {
  StartGame();
  const int forSale = CoinSigns();
  ASSERT_TRUE(Vehicles().BuildVehicle(1));
  ASSERT_TRUE(Businesses().BuildBusiness(1));
  ASSERT_TRUE(Houses().BuildHouse(1));
  EXPECT_TRUE(View().ShowsHouse(1));
  EXPECT_TRUE(View().ShowsBusiness(1));
  EXPECT_TRUE(View().ShowsVehicle(1));
  EXPECT_FALSE(View().ShowsHouse(2));
  EXPECT_FALSE(View().ShowsBusiness(2));
  EXPECT_FALSE(View().ShowsVehicle(2));
  // Three purchases remove two signs, because the vehicle's slot never had one.
  EXPECT_EQ(CoinSigns(), forSale - 2);
}

// Records changed without a purchase, as a loaded save changes them, show from the next frame; a
// record on a plot the map does not hold shows nowhere.
TEST_F(CityViewTest, RecordsChangedWithoutAPurchaseShowNextFrame) {
  StartGame();
  // The index picks the record and the argument is the plot: record 1 goes to plot 3, and record 2
  // to plot 999. The Shows queries below take plot ids, which is why house 2 is not shown.
  Houses().Houses[1].Build(3);
  Houses().Houses[2].Build(999);
  Step(kFrame);
  EXPECT_TRUE(View().ShowsHouse(3));
  EXPECT_FALSE(View().ShowsHouse(2));
  EXPECT_FALSE(View().ShowsHouse(999));
  // One sign fewer, for plot 3; the record on plot 999 covers no sign.
  EXPECT_EQ(CoinSigns(), static_cast<int>(View().Map().Houses.size() + View().Map().Businesses.size()) - 1);
}

TEST_F(CityViewTest, TheCameraRigDragsOverTheCitysGround) {
  StartGame();
  ASSERT_NE(ZorvCam::Instance, nullptr);
  // The middle of the 1080 x 1920 screen. The result is optional, so it is asserted before it is
  // read.
  auto point = ZorvCam::Instance->GetWorldPoint({540, 960});
  ASSERT_TRUE(point.has_value());
  EXPECT_NEAR(point->y, 0.0f, 1e-3f);
  EXPECT_TRUE(View().Map().Camera.Contains({point->x, point->z}));
}

// A finger dragged across the screen moves the view the other way, through the city scene's own
// touch input.
TEST_F(CityViewTest, AFingerDragMovesTheCameraRig) {
  StartGame();
  platform::Transform& rig = ZorvCam::Instance->gameObject().transform();
  // Copied by value, so it keeps the starting position while the rig moves.
  const platform::Vector3 before = rig.Position();
  auto feed = [&](platform::InputEvent::Type type, platform::Vector2 at) {
    // Each event is stamped with the current time and followed by a frame, so the drag is spread
    // over frames instead of arriving at once.
    platform::TouchInput::Feed(platform::InputEvent{type, 1, at, clock.NowSeconds(), 0.0f});
    Step(kFrame);
  };
  feed(platform::InputEvent::Type::PointerDown, {540, 960});
  // Ten moves of 12 pixels go from 540 to 420, and the finger lifts at 420, so the release adds no
  // movement of its own.
  for (int i = 1; i <= 10; ++i) feed(platform::InputEvent::Type::PointerMove, {540.0f - 12.0f * i, 960});
  feed(platform::InputEvent::Type::PointerUp, {420, 960});
  const platform::Vector3 after = rig.Position();
  EXPECT_GT(std::hypot(after.x - before.x, after.z - before.z), 2.0f);
  // A drag slides the rig over the ground and must leave its height alone.
  EXPECT_NEAR(after.y, before.y, 1e-4f);
}

TEST_F(CityViewTest, TheShadowsSettingSwitchesTheSunsShadows) {
  StartGame();
  // Switching off and then on shows that the renderer follows both ways, whatever the setting was
  // at the start, and leaves shadows on at the end.
  SettingsManager::Instance->SetShadows(false);
  EXPECT_FALSE(platform::Renderer::shadowsEnabled());
  SettingsManager::Instance->SetShadows(true);
  EXPECT_TRUE(platform::Renderer::shadowsEnabled());
}

TEST_F(CityViewTest, TheCitysNameIsSpeltAtTheMapsLabel) {
  StartGame();
  auto* label = View().gameObject().GetComponentInChildren<CityName>();
  ASSERT_NE(label, nullptr);
  EXPECT_EQ(label->text(), CityManager::instance->CurrentCity->Name);
  auto* renderer = label->gameObject().GetComponent<platform::MeshRenderer>();
  ASSERT_NE(renderer, nullptr);
  EXPECT_NE(renderer->mesh, nullptr);
  const auto& at = label->transform().Position();
  // Only x and z are compared with the map's label; the height is not checked.
  EXPECT_NEAR(at.x, View().Map().NameLabel.Position.X, 1e-4);
  EXPECT_NEAR(at.z, View().Map().NameLabel.Position.Z, 1e-4);
}

}  // namespace
}  // namespace brickvale
