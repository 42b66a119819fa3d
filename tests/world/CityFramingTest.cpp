#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "camera/ZorvCam.h"
#include "economy/CitiesData.h"
#include "economy/CityFixture.h"
#include "foundation/HudFootprint.h"
#include "platform/GameObject.h"
#include "platform/Screen.h"
#include "platform/input/InputEvent.h"
#include "platform/input/TouchInput.h"
#include "platform/render/Camera.h"
#include "platform/render/Light.h"
#include "platform/render/MeshRenderer.h"
#include "platform/ui/Canvas.h"
#include "support/EngineFixture.h"
#include "world/city/CityFraming.h"
#include "world/city/CityName.h"
#include "world/city/CityView.h"
#include "world/maps/CityMap.h"
#include "world/models/BlockLetters.h"

namespace brickvale {
namespace {

using platform::Vector2;
using platform::Vector3;

// The eight corners of a mesh's box as `transform` places it.
std::vector<Vector3> Corners(const platform::Bounds& bounds, const platform::Transform& transform) {
  std::vector<Vector3> corners;
  for (float x : {bounds.min().x, bounds.max().x}) {
    for (float y : {bounds.min().y, bounds.max().y}) {
      for (float z : {bounds.min().z, bounds.max().z}) corners.push_back(transform.TransformPoint({x, y, z}));
    }
  }
  return corners;
}

// Where the interface leaves the city in sight on the 1080 x 1920 reference screen.
struct Uncovered {
  float left = 0.0f, right = 1080.0f, bottom = 1920.0f * CityFraming::kCoveredBottom,
        top = 1920.0f * (1.0f - CityFraming::kCoveredTop);
};

void ExpectWithin(const platform::Camera& camera, const std::vector<Vector3>& points, Uncovered area) {
  for (const Vector3& point : points) {
    const Vector3 at = camera.WorldToScreenPoint(point);
    EXPECT_GE(at.x, area.left) << point.x << ", " << point.y << ", " << point.z;
    EXPECT_LE(at.x, area.right) << point.x << ", " << point.y << ", " << point.z;
    EXPECT_GE(at.y, area.bottom) << point.x << ", " << point.y << ", " << point.z;
    EXPECT_LE(at.y, area.top) << point.x << ", " << point.y << ", " << point.z;
  }
}

// The ground under each top corner of a box, along the sun's light: where the corner's shadow falls.
std::vector<Vector3> Shadows(const std::vector<Vector3>& corners, Vector3 light) {
  std::vector<Vector3> shadows;
  for (const Vector3& corner : corners) {
    if (corner.y > 0.0f) shadows.push_back(corner + light * (corner.y / -light.y));
  }
  return shadows;
}

// Every city's name, drawn as its label draws it, stands whole as the city opens, with its shadow on
// the ground beside it: under the money bar and clear of the interface's side columns, on a portrait
// and on a landscape screen. The interface's footprint is scaled as its canvas is; the view is the
// city view's own rig and camera.
class CityFramingMaps : public testing_support::EngineFixture {};

TEST_F(CityFramingMaps, EveryCitysNameAndItsShadowStandClearOfTheInterfaceAsItOpens) {
  AssetRegistry::SetRoot(AssetRegistry::DefaultRoot());
  const auto cities = AssetRegistry::Load<CitiesData>(CitiesData::kResourceName).citiesData;
  ASSERT_GE(cities.size(), 3u);
  // Reference pixels between the name and the interface, at the least.
  constexpr float kGap = 8.0f;
  for (const Vector2 screen : {Vector2{720, 1280}, Vector2{1280, 720}}) {
    platform::Screen::SetSize(static_cast<int>(screen.x), static_cast<int>(screen.y));
    const float scale = platform::ui::CanvasScaler{}.ScaleFactor(screen);
    const Uncovered clear{(HudFootprint::kLeftColumnWidth + kGap) * scale,
                          screen.x - (HudFootprint::kRightColumnWidth + kGap) * scale, 0.0f,
                          screen.y - (HudFootprint::kTopBarBottom + kGap) * scale};
    for (const City& city : cities) {
      SCOPED_TRACE(city.Name + " on " + std::to_string(int(screen.x)) + " x " +
                   std::to_string(int(screen.y)));
      const CityMap map = CityMap::Load(CityMap::DefaultFile(city.ID));
      platform::GameObject& root = platform::GameObject::Create("City " + city.Name);
      auto& view = root.AddComponent<CityView>(map, [](platform::GameObject&) {});
      const auto mesh = BlockLetters::Build(map.Name, CityName::kLetterHeight, CityName::kLetterDepth);
      ASSERT_NE(mesh, nullptr);
      platform::GameObject* label = root.FindChild("CityName");
      ASSERT_NE(label, nullptr);
      const float size = CityName::ScaleFor(mesh->bounds().size().x, mesh->bounds().max().y);
      label->transform().SetLocalScale({size, size, size});
      const auto* sun = root.GetComponentInChildren<platform::Light>();
      ASSERT_NE(sun, nullptr);
      std::vector<Vector3> name = Corners(mesh->bounds(), label->transform());
      const std::vector<Vector3> shadows = Shadows(name, sun->direction());
      name.insert(name.end(), shadows.begin(), shadows.end());
      ExpectWithin(view.Camera(), name, clear);
      platform::Object::Destroy(root);
      Step();
    }
  }
  platform::Screen::SetSize(1080, 1920);
}

class CityFramingGame : public testing::CityFixture {
 protected:
  static CityView& View() { return *CityView::Instance; }
  static platform::Camera& Camera() { return View().Camera(); }
  static platform::Transform& Rig() { return ZorvCam::Instance->gameObject().transform(); }
  void Wheel(float notches) {
    platform::TouchInput::Feed(
        platform::InputEvent{platform::InputEvent::Type::Wheel, 0, {540, 960}, clock.NowSeconds(), notches});
    Step(kFrame);
  }
  // A quick slide of one finger from the middle of the screen, let go at speed.
  void Fling(Vector2 step) {
    auto feed = [&](platform::InputEvent::Type type, Vector2 at) {
      platform::TouchInput::Feed(platform::InputEvent{type, 1, at, clock.NowSeconds(), 0.0f});
      Step(kFrame);
    };
    const Vector2 centre{540, 960};
    feed(platform::InputEvent::Type::PointerDown, centre);
    for (int i = 1; i <= 6; ++i)
      feed(platform::InputEvent::Type::PointerMove, centre + step * static_cast<float>(i));
    feed(platform::InputEvent::Type::PointerUp, centre + step * 6.0f);
    StepSeconds(3.0);
  }
  // The streets' corners, the tram track's ends and every plot: what must show for the town to show.
  static std::vector<Vector3> Town() {
    const CityMap& map = View().Map();
    std::vector<Vector3> points;
    const CityMap::Rect& streets = map.Camera;
    for (double x : {streets.MinX, streets.MaxX}) {
      for (double z : {streets.MinZ, streets.MaxZ}) points.push_back({float(x), 0.0f, float(z)});
    }
    for (const auto* plots : {&map.Houses, &map.Businesses}) {
      for (const auto& plot : *plots)
        points.push_back({float(plot.Position.X), 0.0f, float(plot.Position.Z)});
    }
    for (const auto& tram : map.TramStarts)
      points.push_back({float(tram.Position.X), 0.0f, float(tram.Position.Z)});
    return points;
  }
};

TEST_F(CityFramingGame, TheFirstCitysNameStandsWholeAsItOpens) {
  StartGame();
  EXPECT_FLOAT_EQ(Camera().orthographicSize, CityFraming::kStartViewSize);
  auto* name = View().gameObject().GetComponentInChildren<CityName>();
  ASSERT_NE(name, nullptr);
  auto* renderer = name->gameObject().GetComponent<platform::MeshRenderer>();
  ASSERT_NE(renderer->mesh, nullptr);
  ExpectWithin(Camera(), Corners(renderer->mesh->bounds(), name->transform()),
               {1080.0f * CityFraming::kFreeLeft, 1080.0f * CityFraming::kFreeRight,
                1920.0f * CityFraming::kCoveredBottom, 1920.0f * (1.0f - CityFraming::kCoveredTop)});
}

TEST_F(CityFramingGame, ZoomedAllTheWayOutTheWholeFirstCityFitsThePortraitScreen) {
  StartGame();
  ZorvCam::Instance->MoveToPoint(CityFraming::Middle(View().Map()), 0.1f);
  for (int i = 0; i < 40; ++i) Wheel(-20.0f);
  StepSeconds(1.0);
  EXPECT_NEAR(Camera().orthographicSize, CityFraming::WidestViewSize(View().Map()), 1e-3f);
  EXPECT_GT(Camera().orthographicSize, CityFraming::kStartViewSize);
  std::vector<Vector3> town = Town();
  auto* name = View().gameObject().GetComponentInChildren<CityName>();
  const auto corners =
      Corners(name->gameObject().GetComponent<platform::MeshRenderer>()->mesh->bounds(), name->transform());
  town.insert(town.end(), corners.begin(), corners.end());
  ExpectWithin(Camera(), town, {});
}

// However hard the view is flung, the middle of the screen stays over the streets, at the closest
// and at the widest zoom.
TEST_F(CityFramingGame, DragsAndFlingsKeepTheTownOnTheScreen) {
  StartGame();
  const CityMap::Rect& streets = View().Map().Camera;
  for (float notches : {0.0f, -20.0f}) {
    for (int i = 0; i < 40 && notches != 0.0f; ++i) Wheel(notches);
    StepSeconds(1.0);
    for (const Vector2 step :
         {Vector2{160, 0}, Vector2{-160, 0}, Vector2{0, 160}, Vector2{0, -160}, Vector2{140, 140},
          Vector2{-140, -140}, Vector2{140, -140}, Vector2{-140, 140}}) {
      SCOPED_TRACE(std::to_string(step.x) + ", " + std::to_string(step.y) + " at size " +
                   std::to_string(Camera().orthographicSize));
      Fling(step);
      const Vector3 rig = Rig().Position();
      EXPECT_TRUE(streets.Contains({rig.x, rig.z})) << rig.x << ", " << rig.z;
      const auto middle = ZorvCam::Instance->GetWorldPoint({540, 960});
      ASSERT_TRUE(middle.has_value());
      EXPECT_TRUE(streets.Contains({middle->x, middle->z})) << middle->x << ", " << middle->z;
    }
  }
}

}  // namespace
}  // namespace brickvale
