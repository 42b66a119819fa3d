/*
 * Builds a demonstration city as a tree of game objects under one root and returns the camera that
 * looks at it. Build runs the part builders in turn, and they create nearly everything through
 * Place. Blocks, traffic and citizens draw from one Dice in that order, so an extra roll in one
 * shifts all later choices. Things that travel get a ShowcaseMover with waypoints, speed and
 * starting distance; MarkStill runs after the builders because it looks for those movers.
 */
#include "support/showcase/ShowcaseCity.h"

#include <array>
#include <cmath>
#include <cstdint>
#include <numbers>
#include <string>
#include <utility>

#include "platform/GameObject.h"
#include "platform/Quaternion.h"
#include "platform/render/Camera.h"
#include "platform/render/MeshRenderer.h"
#include "support/showcase/ShowcaseMover.h"
#include "support/showcase/ShowcaseSpinner.h"
#include "world/models/CityModels.h"
#include "world/models/LandmarkModels.h"
#include "world/models/Palette.h"
#include "world/models/PlotModels.h"
#include "world/models/RoadModels.h"
#include "world/models/Sun.h"

namespace brickvale {
namespace {

using platform::Color;
using platform::GameObject;
using platform::MeshRenderer;
using platform::Quaternion;
using platform::Vector3;
using Id = CityModels::Id;

constexpr int kBlocks = 4;       // per side
constexpr float kPitch = 20.0f;  // from one road's centre to the next
constexpr float kLane = 1.0f;    // from a road's centre to the middle of a lane
// From a road's centre to the middle of its sidewalk: half the asphalt plus half the sidewalk.
constexpr float kSidewalk = RoadModels::kAsphaltWidth * 0.5f + RoadModels::kSidewalkWidth * 0.5f;
// The roads span -40 to 40, so the tram runs 14 units outside the outermost one.
constexpr float kTrackX = -54.0f;
constexpr float kRailTop = 0.27f;

// A small generator of our own, so the same seed builds the same city with any standard library.
class Dice {
 public:
  explicit Dice(uint64_t seed) : _state(seed) {}
  // A linear congruential step that wraps at 64 bits. The shift keeps the top 31 bits, because the
  // low bits of such a generator repeat after short periods.
  uint32_t Next() {
    _state = _state * 6364136223846793005ULL + 1442695040888963407ULL;
    return static_cast<uint32_t>(_state >> 33);
  }
  // `n` must be above zero, since the remainder by zero is undefined.
  int Below(int n) { return static_cast<int>(Next() % static_cast<uint32_t>(n)); }
  // Both ends can come up: a remainder of 0 gives `lo` and 9999 gives `hi`.
  float Between(float lo, float hi) { return lo + (hi - lo) * static_cast<float>(Next() % 10000) / 9999.0f; }

 private:
  uint64_t _state;
};

float RoadLine(int i) {
  return (static_cast<float>(i) - kBlocks * 0.5f) * kPitch;
}
// Block 0 lies between the lines at -40 and -20, so its centre is at -30.
float BlockCenter(int i) {
  return RoadLine(i) + kPitch * 0.5f;
}

// Position and yaw are relative to `parent`, with the yaw in degrees. The renderer is returned so
// that callers can tint it, turn off its shadow or reach its object to add a mover.
MeshRenderer& Place(GameObject& parent, const std::string& name, std::shared_ptr<const platform::Mesh> mesh,
                    Vector3 position, float yaw = 0.0f, float scale = 1.0f) {
  GameObject& object = parent.CreateChild(name);
  object.transform().SetLocalPosition(position);
  object.transform().SetLocalRotation(Quaternion::Euler(0, yaw, 0));
  object.transform().SetLocalScale({scale, scale, scale});
  auto& renderer = object.AddComponent<MeshRenderer>();
  renderer.mesh = std::move(mesh);
  return renderer;
}

void Tint(MeshRenderer& renderer, Color color) {
  renderer.material().SetColor(color);
}

Color Variant(Dice& dice) {
  return Palette::kVariants[dice.Below(Palette::kVariantCount)];
}

void BuildRoads(GameObject& city) {
  GameObject& roads = city.CreateChild("Roads");
  // As long as the gap between two crossroads, so the pieces meet without overlapping. All the
  // road pieces share this one mesh.
  auto straight = RoadModels::BuildStraight(kPitch - RoadModels::kWidth);
  // Both loops include kBlocks because there are five lines each way, which makes 25 crossroads.
  // The tests against kBlocks below stop the last row and column from sending a road out of the
  // city, leaving 20 straights in each direction.
  for (int i = 0; i <= kBlocks; ++i) {
    for (int j = 0; j <= kBlocks; ++j) {
      Vector3 at{RoadLine(i), 0, RoadLine(j)};
      Place(roads, "Crossroad", CityModels::Get(Id::Crossroad), at).castShadows = false;
      if (j < kBlocks) Place(roads, "Road", straight, {at.x, 0, at.z + kPitch * 0.5f}).castShadows = false;
      if (i < kBlocks)
        Place(roads, "Road", straight, {at.x + kPitch * 0.5f, 0, at.z}, 90.0f).castShadows = false;
      // A lamp on one corner of every crossroad.
      Place(roads, "StreetLamp", CityModels::Get(Id::StreetLamp),
            {at.x - kSidewalk - 0.3f, 0.16f, at.z - kSidewalk - 0.3f}, 45.0f);
    }
  }
}

// `kind` selects what stands on the plot: -1 is a lot for sale with a coloured coin, -2 one with a
// grey coin, 0 to 4 index kHouses and 5 to 7 index kStores after 5 is taken off. Other values
// would read past the arrays, so a longer house list also means changing the 5 here and the rolls
// in BuildBlocks.
void BuildPlot(GameObject& block, Dice& dice, Vector3 at, float yaw, int kind) {
  GameObject& plot = block.CreateChild("Plot");
  plot.transform().SetLocalPosition(at);
  plot.transform().SetLocalRotation(Quaternion::Euler(0, yaw, 0));
  constexpr Id kHouses[] = {Id::Cottage, Id::Townhouse, Id::Bungalow, Id::Villa, Id::Apartments};
  constexpr Id kStores[] = {Id::Cafe, Id::Grocery, Id::Boutique};
  if (kind < 0) {
    // For sale: the dirt lot and its coin, coloured when affordable and grey when not.
    Place(plot, "EmptyPlot", CityModels::Get(Id::EmptyPlot), {}).castShadows = false;
    auto& coin = Place(plot, "CoinSign", CityModels::Get(Id::CoinSign), {0, 0.1f, 0});
    coin.material().SetFloat(platform::Material::kGreyscale, kind == -2 ? 1.0f : 0.0f);
    return;
  }
  bool store = kind >= 5;
  auto& building =
      Place(plot, store ? "Store" : "House", CityModels::Get(store ? kStores[kind - 5] : kHouses[kind]), {});
  // Lots for sale have returned by now and use no roll for a colour.
  Tint(building, Variant(dice));
  // Lawn extras round the building.
  if (!store && dice.Below(3) == 0)
    Place(plot, "Bush", CityModels::Get(Id::Bush), {2.4f, 0, 2.3f}, dice.Between(0, 360));
}

void BuildBlocks(GameObject& city, Dice& dice) {
  // Which blocks are special: the bank, the park; the rest are four plots each.
  const int bankI = 2, bankJ = 1, parkI = 1, parkJ = 2;
  // Counts the lots for sale over the whole city, to limit them to five and to alternate their
  // coins.
  int forSale = 0;
  for (int i = 0; i < kBlocks; ++i) {
    for (int j = 0; j < kBlocks; ++j) {
      GameObject& block = city.CreateChild("Block");
      Vector3 c{BlockCenter(i), 0, BlockCenter(j)};
      // Everything placed in the block from here on uses offsets from its centre.
      block.transform().SetLocalPosition(c);
      // Every block keeps a few trees on its corners.
      for (float x : {-6.2f, 6.2f}) {
        for (float z : {-6.2f, 6.2f}) {
          // One corner in three stays empty on average.
          if (dice.Below(3) == 0) continue;
          Place(block, "Tree", CityModels::Get(dice.Below(2) ? Id::RoundTree : Id::Pine), {x, 0, z},
                dice.Between(0, 360), dice.Between(0.75f, 1.0f));
        }
      }
      if (i == bankI && j == bankJ) {
        Place(block, "Bank", CityModels::Get(Id::Bank), {0, 0, -1.8f});
        auto& flag = Place(block, "Flag", CityModels::Get(Id::Flag), {-4.8f, 0, 4.6f}, -30.0f);
        Tint(flag, Palette::kVariants[2]);
        Place(block, "FlowerBed", CityModels::Get(Id::FlowerBed), {3.6f, 0, 4.8f});
        Place(block, "FlowerBed", CityModels::Get(Id::FlowerBed), {0.6f, 0, 4.8f});
        // Skips the plots, as the park does below, so 14 of the 16 blocks get four plots each.
        continue;
      }
      if (i == parkI && j == parkJ) {
        for (int k = 0; k < 7; ++k) {
          // Spreads seven trees evenly round a circle of radius 4.4, about 51 degrees apart. Trees
          // 0, 3 and 6 are pines.
          float angle = static_cast<float>(k) / 7.0f * 2.0f * std::numbers::pi_v<float>;
          Place(block, "Tree", CityModels::Get(k % 3 == 0 ? Id::Pine : Id::RoundTree),
                {std::sin(angle) * 4.4f, 0, std::cos(angle) * 4.4f}, dice.Between(0, 360),
                dice.Between(0.8f, 1.1f));
        }
        Place(block, "FlowerBed", CityModels::Get(Id::FlowerBed), {0, 0, 0}, 45.0f);
        Place(block, "Bush", CityModels::Get(Id::Bush), {1.8f, 0, -1.4f});
        Place(block, "Bush", CityModels::Get(Id::Bush), {-1.6f, 0, 1.7f});
        continue;
      }
      // Each entry is a plot's offset from the block's centre and its yaw in degrees.
      const std::array<std::pair<Vector3, float>, 4> plots{{{{-3.2f, 0, -3.2f}, 0.0f},
                                                            {{3.2f, 0, -3.2f}, 0.0f},
                                                            {{-3.2f, 0, 3.2f}, -90.0f},
                                                            {{3.2f, 0, 3.2f}, 180.0f}}};
      for (const auto& [offset, yaw] : plots) {
        // Of the 20 outcomes, 0 and 1 make a lot for sale, 2 to 12 a house and 13 to 19 a store.
        // Once five lots exist, 0 and 1 fall through to the houses, as they are also below 13.
        int roll = dice.Below(20);
        // The counter only goes up when a lot is really made. The kinds run -1, -2, -1, -2, -1, so
        // at most three coins are coloured and two grey.
        int kind = roll < 2 && forSale < 5 ? -1 - (forSale++ % 2)
                   : roll < 13             ? dice.Below(5)
                                           : 5 + dice.Below(3);
        BuildPlot(block, dice, offset, yaw, kind);
      }
    }
  }
  // Warning cones over two of the buildings: they are at capacity.
  for (Vector3 at : {Vector3{BlockCenter(1) + 3.2f, 9.0f, BlockCenter(1) - 3.2f},
                     Vector3{BlockCenter(2) - 3.2f, 9.0f, BlockCenter(3) - 3.2f}}) {
    // The positions repeat plot offsets from BuildBlocks: the first is x -6.8, z -13.2, over the
    // second plot of block (1, 1). If the offsets change, the cones have to be moved by hand.
    Place(city, "InfoCone", CityModels::Get(Id::WarningCone), at, 20.0f, 1.3f);
  }
}

void BuildTram(GameObject& city) {
  GameObject& line = city.CreateChild("TramLine");
  // Four blocks of 20 plus 10 make 90 units of track, longer than the 60 between the tram's two
  // waypoints.
  Place(line, "TramTrack", RoadModels::BuildTramTrack(kBlocks * kPitch + 10.0f), {kTrackX, 0, 0})
      .castShadows = false;
  Place(line, "TramStation", CityModels::Get(Id::TramStation),
        {kTrackX - LandmarkModels::kStationTrackOffset, 0, -4.0f});
  auto& tram = Place(line, "Tram", CityModels::Get(Id::Tram), {kTrackX, kRailTop, 0});
  Tint(tram, Palette::kVariants[0]);
  auto& mover = tram.gameObject().AddComponent<ShowcaseMover>();
  mover.waypoints = {{kTrackX, kRailTop, -30.0f}, {kTrackX, kRailTop, 30.0f}};
  mover.speed = 5.0f;
  mover.faceTravel = false;
  mover.startDistance = 26.0f;
  for (int k = 0; k < 9; ++k) {
    // Nine trees, 10 apart; with the 3 added below they stand from z -37 to 43.
    float z = -40.0f + 10.0f * static_cast<float>(k);
    Place(line, "Tree", CityModels::Get(k % 2 ? Id::Pine : Id::RoundTree), {kTrackX + 7.0f, 0, z + 3.0f},
          10.0f * k);
  }
}

// A loop of lane points round the rectangle of blocks [i0, i1] x [j0, j1], the blocks on the
// driver's right (the inner lane).
std::vector<Vector3> BlockLoop(int i0, int i1, int j0, int j1, float inset, float y) {
  // The far side uses line i1 + 1, because block i1 ends there. For block 1 alone and an inset of
  // 1, x runs from -20 + 1 = -19 to 0 - 1 = -1.
  float x0 = RoadLine(i0) + inset, x1 = RoadLine(i1 + 1) - inset;
  float z0 = RoadLine(j0) + inset, z1 = RoadLine(j1 + 1) - inset;
  return {{x0, y, z0}, {x0, y, z1}, {x1, y, z1}, {x1, y, z0}};
}

void BuildTraffic(GameObject& city, Dice& dice, int cars) {
  GameObject& traffic = city.CreateChild("Traffic");
  constexpr Id kCars[] = {Id::Hatchback, Id::Sedan, Id::Van, Id::Pickup};
  for (int k = 0; k < cars; ++k) {
    int i0 = dice.Below(kBlocks), j0 = dice.Below(kBlocks);
    // The range left shrinks with the start, so the loop stays inside the city. From i0 = 3 only
    // Below(1) = 0 is possible and i1 is 3, so Below is never given zero.
    int i1 = i0 + dice.Below(kBlocks - i0), j1 = j0 + dice.Below(kBlocks - j0);
    auto& car = Place(traffic, "Car", CityModels::Get(kCars[dice.Below(4)]), {});
    Tint(car, Variant(dice));
    auto& mover = car.gameObject().AddComponent<ShowcaseMover>();
    mover.waypoints = BlockLoop(i0, i1, j0, j1, kLane, 0.03f);
    mover.speed = dice.Between(5.0f, 9.0f);
    // The waypoints have to be set first, since LoopLength depends on them. Starting somewhere
    // along the loop spreads the cars out.
    mover.startDistance = dice.Between(0.0f, mover.LoopLength());
  }
  // Two cars parked by the bank: one owned, one still for sale (greyscale).
  Vector3 curb{BlockCenter(2) - 2.5f, 0.03f, RoadLine(1) + kLane + 0.6f};
  // `curb` comes to x 7.5, z -18.4, on the road along the bank's block; the van stands 4.2 further
  // along x. The 2 and 1 in it match bankI and bankJ in BuildBlocks and do not follow if the bank
  // is moved.
  Tint(Place(traffic, "ParkedCar", CityModels::Get(Id::Sedan), curb, 90.0f), Palette::kVariants[1]);
  auto& forSale = Place(traffic, "ParkedCar", CityModels::Get(Id::Van), curb + Vector3{4.2f, 0, 0}, 90.0f);
  Tint(forSale, Palette::kVariants[3]);
  forSale.material().SetFloat(platform::Material::kGreyscale, 1.0f);
}

void BuildCitizens(GameObject& city, Dice& dice, int citizens) {
  GameObject& people = city.CreateChild("People");
  constexpr Id kPeople[] = {Id::Man, Id::Woman, Id::Child};
  for (int k = 0; k < citizens; ++k) {
    // Unlike cars, each citizen goes round a single block.
    int i = dice.Below(kBlocks), j = dice.Below(kBlocks);
    auto& person = Place(people, "Citizen", CityModels::Get(kPeople[dice.Below(3)]), {});
    Tint(person, Variant(dice));
    auto& mover = person.gameObject().AddComponent<ShowcaseMover>();
    // Shifts the path 0.35 to either side of the sidewalk's middle, so that citizens do not all
    // walk on one line.
    float inset = kSidewalk + (dice.Below(2) ? 0.35f : -0.35f);
    mover.waypoints = BlockLoop(i, i, j, j, inset, 0.16f);
    // Corners a, b, c, d become a, d, c, b: the same loop reversed, still starting at a.
    if (dice.Below(2)) std::swap(mover.waypoints[1], mover.waypoints[3]);  // walk the other way round
    mover.speed = dice.Between(1.1f, 1.8f);
    mover.startDistance = dice.Between(0.0f, mover.LoopLength());
  }
}

void BuildPlane(GameObject& city) {
  GameObject& plane = city.CreateChild("Plane");
  auto& body = plane.AddComponent<MeshRenderer>();
  body.mesh = CityModels::Get(Id::Plane);
  body.material().SetColor(Palette::kVariants[0]);
  auto& mover = plane.AddComponent<ShowcaseMover>();
  // 24 points, 15 degrees apart, stand in for a circle of radius 26 at height 25.
  for (int k = 0; k < 24; ++k) {
    float angle = static_cast<float>(k) / 24.0f * 2.0f * std::numbers::pi_v<float>;
    mover.waypoints.push_back({std::cos(angle) * 26.0f, 25.0f, -std::sin(angle) * 26.0f});
  }
  mover.speed = 14.0f;
  mover.startDistance = 18.0f;
  // Propeller and package are children of the plane, so they travel with its mover and need none
  // of their own.
  GameObject& propeller = plane.CreateChild("Propeller");
  propeller.transform().SetLocalPosition({0, 0, 2.85f});
  propeller.AddComponent<MeshRenderer>().mesh = CityModels::Get(Id::Propeller);
  propeller.AddComponent<ShowcaseSpinner>();
  GameObject& package = plane.CreateChild("Package");
  package.transform().SetLocalPosition({0, -1.45f, 0.2f});
  auto& box = package.AddComponent<MeshRenderer>();
  box.mesh = CityModels::Get(Id::Package);
  box.material().SetColor(Palette::kVariants[4]);
}

// Whatever is not carried by a mover stands still, as it does in the game's own city.
void MarkStill() {
  for (MeshRenderer* renderer : MeshRenderer::Enabled()) {
    bool carried = false;
    // Climbs from the renderer to the root and stops at the first mover. The propeller has none
    // itself but finds the plane's, so it is not marked static.
    for (const platform::Transform* t = &renderer->transform(); t && !carried; t = t->Parent())
      carried = t->gameObject().GetComponent<ShowcaseMover>() != nullptr;
    renderer->isStatic = !carried;
  }
}

}  // namespace

platform::Camera& ShowcaseCity::Build(const Options& options) {
  // The fixed seed starts every build from the same sequence of rolls.
  Dice dice(20240607);
  GameObject& city = GameObject::Create("ShowcaseCity");

  Sun::kCity.AddTo(city, "Sun");

  auto& ground = Place(city, "Ground", RoadModels::BuildGround(260.0f, 260.0f), {});
  ground.castShadows = false;
  BuildRoads(city);
  BuildBlocks(city, dice);
  BuildTram(city);
  BuildTraffic(city, dice, options.cars);
  BuildCitizens(city, dice, options.citizens);
  BuildPlane(city);
  // Only renderers that exist by now are visited, so a part added after this call would not be
  // marked.
  MarkStill();

  // The camera looks down at 50 degrees, turned 45 degrees, from far enough to see it all.
  GameObject& rig = city.CreateChild("CameraRig");
  Quaternion view = Quaternion::Euler(50, 45, 0);
  Vector3 target{-4.0f, 0, -2.0f};
  // Steps back 120 units from the target against the viewing direction, which at 50 degrees puts
  // the camera about 92 units up. The far plane at 300 leaves ample depth behind the target.
  rig.transform().SetLocalPosition(target - view * Vector3{0, 0, 1} * 120.0f);
  rig.transform().SetLocalRotation(view);
  auto& camera = rig.AddComponent<platform::Camera>();
  camera.orthographicSize = options.cameraSize;
  camera.nearClip = 1.0f;
  camera.farClip = 300.0f;
  camera.backgroundColor = Palette::Rgb(156, 210, 236);
  return camera;
}

}  // namespace brickvale
