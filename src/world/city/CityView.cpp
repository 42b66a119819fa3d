/*
 * Turns a city map into a scene: sun, ground, streets, trees, landmarks, plots, cars, planes and
 * the camera. Awake builds it all, with the road network first and the camera rig last; Start then
 * applies the shadow setting and follows its changes. The models and colours of houses, businesses
 * and cars are picked from the map's seed, the building id and a salt. Pointers to the plots, cars
 * and car parks are kept as they are built, and the lookups at the end search them.
 */
#include "world/city/CityView.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <map>
#include <memory>
#include <string>
#include <utility>

#include "platform/GameObject.h"
#include "platform/Quaternion.h"
#include "platform/Screen.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/PlaneCollider.h"
#include "platform/render/Bounds.h"
#include "platform/render/Camera.h"
#include "platform/render/Material.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/Renderer.h"
#include "services/settings/SettingsManager.h"
#include "world/WorldLayers.h"
#include "world/buildings/BankBuilding.h"
#include "world/buildings/BankCoin.h"
#include "world/buildings/BuildParticleObject.h"
#include "world/buildings/CityScene.h"
#include "world/buildings/FlagObject.h"
#include "world/buildings/InfoCone.h"
#include "world/buildings/ParticleBurst.h"
#include "world/buildings/TramStation.h"
#include "world/city/CityFraming.h"
#include "world/city/CityName.h"
#include "world/maps/CityTrees.h"
#include "world/maps/SeededPick.h"
#include "world/models/CityModels.h"
#include "world/models/LandmarkModels.h"
#include "world/models/Palette.h"
#include "world/models/RoadModels.h"
#include "world/models/Sun.h"
#include "world/models/VehicleModels.h"
#include "world/planes/PlaneSpawner.h"
#include "world/roads/RoadNetwork.h"
#include "world/traffic/ParkingBuilding.h"

namespace brickvale {
namespace {

using platform::GameObject;
using platform::MeshRenderer;
using platform::Quaternion;
using platform::Vector3;
using Model = CityModels::Id;

// The tram and both ends of its ride sit at this height, so the ride stays level.
constexpr float kRailTop = 0.27f;
// How far over a roof its warning cone floats.
constexpr float kConeLift = 0.8f;
// For plots and the flag; a car's cone keeps a scale of 1.
constexpr float kBuildingConeScale = 1.6f;
// World units a second; the line is short, so the tram takes its time.
constexpr float kTramSpeed = 5.0f;
// How far beyond the town's corners the planes start, in world units.
constexpr float kPlaneStartBeyond = 60.0f;
// The body stands a hair over the street, so its shadow and the asphalt never fight.
constexpr float kCarLift = 0.03f;
// How far ahead of a car its trigger for citizens reaches.
constexpr float kSensorLength = 1.5f;
// Indexed by the same number that BuildCar casts to VehicleModels::Kind for the brake lights, so
// the order must match that enum and there must be an entry for each of its kinds.
constexpr Model kCarModels[] = {Model::Hatchback, Model::Sedan, Model::Van, Model::Pickup};

// Map points are flat, so the height is given apart; the map's X and Z become the world's x and z.
Vector3 At(CityMap::Point point, float y = 0.0f) {
  return {static_cast<float>(point.X), y, static_cast<float>(point.Z)};
}

MeshRenderer& Place(GameObject& parent, const std::string& name, std::shared_ptr<const platform::Mesh> mesh,
                    Vector3 position, double yaw = 0.0) {
  // Position and yaw are in the parent's space, with the yaw in degrees about the vertical axis.
  // The renderer is returned so that callers can tint it or reach the new object through it.
  GameObject& object = parent.CreateChild(name);
  object.transform().SetLocalPosition(position);
  object.transform().SetLocalRotation(Quaternion::Euler(0, static_cast<float>(yaw), 0));
  auto& renderer = object.AddComponent<MeshRenderer>();
  renderer.mesh = std::move(mesh);
  return renderer;
}

// Marks what never moves on its own, so its shadow is drawn once into the kept map; a purchase or
// a build effect that changes it has the map drawn again by itself.
MeshRenderer& StandsStill(MeshRenderer& renderer) {
  renderer.isStatic = true;
  return renderer;
}

// The salt keeps apart the picks made for one building id. House plots use 2 for the model and 3
// for the colour, businesses 4 and 5, cars 6 and 7; a new pick needs a salt of its own or it may
// follow one of these.
platform::Color Variant(uint64_t seed, int32_t buildingId, size_t salt) {
  return Palette::kVariants[SeededPick::Of(seed, buildingId, salt,
                                           static_cast<size_t>(Palette::kVariantCount))];
}

// A box collider around the meshes of `parts` (the object's own when none are given), in the object's
// space: what a finger picks, and what sizes the building effect.
void AddBox(GameObject& object, std::initializer_list<GameObject*> parts = {}) {
  platform::Bounds bounds;
  auto take = [&](GameObject& part) {
    const auto* renderer = part.GetComponent<MeshRenderer>();
    // A part without a mesh adds nothing to the box.
    if (!renderer || !renderer->mesh) return;
    const platform::Bounds& own = renderer->mesh->bounds();
    const Vector3 offset = part.transform().LocalPosition();
    // Only a part's offset is applied, not its turn or scale, so the parts should be direct
    // children that have neither.
    if (&part != &object) {
      bounds.Encapsulate(own.min() + offset);
      bounds.Encapsulate(own.max() + offset);
    } else {
      // The object's own mesh already lies in its space; adding its position within its parent
      // would shift the box away from it.
      bounds.Encapsulate(own.min());
      bounds.Encapsulate(own.max());
    }
  };
  if (parts.size() == 0) take(object);
  for (GameObject* part : parts) take(*part);
  auto& box = object.AddComponent<platform::BoxCollider>();
  box.center = bounds.center;
  box.size = bounds.size();
}

// A warning cone over the object's mesh, off until the economy warns of crowding; `scale` makes the
// cones of big buildings read from the town's height.
GameObject& AddCone(GameObject& object, float scale) {
  const auto* renderer = object.GetComponent<MeshRenderer>();
  // A mesh that reaches up to 6 puts the cone at 6.8; without a mesh it floats 0.8 over the
  // object's origin.
  const float top = renderer && renderer->mesh ? renderer->mesh->bounds().max().y : 0.0f;
  auto& cone = Place(object, "WarningCone", CityModels::Get(Model::WarningCone), {0, top + kConeLift, 0});
  cone.transform().SetLocalScale({scale, scale, scale});
  cone.gameObject().AddComponent<InfoCone>();
  cone.gameObject().SetActive(false);
  return cone.gameObject();
}

}  // namespace

// The callbacks let the owner attach a controller to the camera rig and a bubble to each car. The
// bubble maker may be empty, but the rig controller is called without a test and must be set.
CityView::CityView(CityMap map, RigController addRigController, BubbleMaker addBubble)
    : _map(std::move(map)),
      _addRigController(std::move(addRigController)),
      _addBubble(std::move(addBubble)) {}

void CityView::Awake() {
  Instance = this;
  // Before the cars, which check their exits against it.
  gameObject().AddComponent<RoadNetwork>(RoadNetwork::FromMap(_map));
  BuildStatic();
  BuildCameraRig();
}

void CityView::Start() {
  _subscriptions.push_back(SettingsManager::OnShadowsValueChanged.Subscribe([] { ApplyShadowsSetting(); }));
  // Applies the value that holds already, without waiting for a change.
  ApplyShadowsSetting();
}

void CityView::ApplyShadowsSetting() {
  // With no settings manager the renderer keeps the state it has.
  if (SettingsManager::Instance) platform::Renderer::SetShadowsEnabled(SettingsManager::Instance->Shadows());
}

void CityView::OnDestroy() {
  _subscriptions.clear();
  // Only the view that is still the current one clears the pointer, so an old view destroyed after
  // a new one woke leaves the new one in place.
  if (Instance == this) Instance = nullptr;
}

void CityView::BuildStatic() {
  GameObject& city = gameObject();

  Sun::kCity.AddTo(city, "Sun");

  for (const CityMap::Area& area : _map.Grounds) {
    // The ground is the rectangle around the area's points, and there must be at least one point
    // to start from. Points (0, 0), (40, 0) and (40, 30) give a ground of 40 by 30 with its middle
    // at (20, 15).
    double minX = area.Points[0].X, maxX = minX, minZ = area.Points[0].Z, maxZ = minZ;
    for (const auto& point : area.Points) {
      minX = std::min(minX, point.X), maxX = std::max(maxX, point.X);
      minZ = std::min(minZ, point.Z), maxZ = std::max(maxZ, point.Z);
    }
    auto& ground = StandsStill(
        Place(city, "Ground",
              RoadModels::BuildGround(static_cast<float>(maxX - minX), static_cast<float>(maxZ - minZ)),
              Vector3::Midpoint(At({minX, minZ}), At({maxX, maxZ}))));
    ground.castShadows = false;
    ground.gameObject().SetLayer(kGroundLayer);
    ground.gameObject().AddComponent<platform::PlaneCollider>();
  }

  GameObject& roads = city.CreateChild("Roads");
  // From the street's centre line to the middle of its sidewalk; the lamps use it along both axes.
  const float sidewalk = RoadModels::kAsphaltWidth * 0.5f + RoadModels::kSidewalkWidth * 0.5f;
  // A car park's gate is a node in the middle of a street: the street runs on through it.
  std::map<int32_t, std::vector<Vector3>> ways;
  for (const auto& edge : _map.RoadEdges) {
    const Vector3 a = At(_map.FindNode(edge.From)->Position), b = At(_map.FindNode(edge.To)->Position);
    // Each street is noted at both of its ends as a vector leading away from the node, so two
    // streets in one line show up there as opposite vectors. An edge must name nodes that the map
    // holds.
    ways[edge.From].push_back(b - a);
    ways[edge.To].push_back(a - b);
  }
  // True when exactly two streets meet at the node and run on almost straight. Opposite vectors
  // have a dot product of minus the product of their lengths, and the 0.999 leaves room for a bend
  // of about 2.5 degrees. Lengths of 10 and 20 in line give -200, below the limit of -199.8, so no
  // crossroad is placed; a right-angled corner gives 0 and gets one.
  auto passesThrough = [&ways](int32_t node) {
    const auto& out = ways[node];
    return out.size() == 2 &&
           Vector3::Dot(out[0], out[1]) < -0.999f * out[0].Magnitude() * out[1].Magnitude();
  };
  for (const auto& node : _map.RoadNodes) {
    if (passesThrough(node.Id)) continue;
    StandsStill(Place(roads, "Crossroad", CityModels::Get(Model::Crossroad), At(node.Position))).castShadows =
        false;
    // One lamp to a crossroad, at its corner towards negative x and z, 0.3 beyond the middle of
    // the sidewalk on both axes.
    StandsStill(Place(roads, "StreetLamp", CityModels::Get(Model::StreetLamp),
                      At(node.Position, 0.16f) + Vector3{-sidewalk - 0.3f, 0, -sidewalk - 0.3f}, 45.0));
  }
  // Streets of one length share one mesh, so they draw as one batch.
  std::map<float, std::shared_ptr<const platform::Mesh>> straights;
  for (const auto& edge : _map.RoadEdges) {
    const Vector3 a = At(_map.FindNode(edge.From)->Position), b = At(_map.FindNode(edge.To)->Position);
    // Divides by the street's length, so the two nodes of an edge must not share a position.
    const Vector3 along = (b - a) / (b - a).Magnitude();
    // A street piece stops at the square of a crossroad and runs on through a gate.
    const float trimA = passesThrough(edge.From) ? 0.0f : RoadModels::kWidth * 0.5f;
    const float trimB = passesThrough(edge.To) ? 0.0f : RoadModels::kWidth * 0.5f;
    const Vector3 start = a + along * trimA, end = b - along * trimB;
    // Rounded to a thousandth because the length is a map key: 19.99999 and 20.00001 both become
    // 20 and share a mesh, where the raw floats would make two.
    const float pieceLength = std::round((end - start).Magnitude() * 1000.0f) / 1000.0f;
    auto& mesh = straights[pieceLength];
    // A length not met before leaves an empty pointer in the map, and only then is a mesh built.
    if (!mesh) mesh = RoadModels::BuildStraight(pieceLength);
    StandsStill(Place(roads, "Road", mesh, Vector3::Midpoint(start, end), Vector3::YawDegrees(b - a)))
        .castShadows = false;
  }

  GameObject& nature = city.CreateChild("Nature");
  for (const CityTrees::Tree& tree : CityTrees::Of(_map)) {
    StandsStill(Place(nature, "Tree", CityModels::Get(tree.Round ? Model::RoundTree : Model::Pine),
                      At(tree.Position), tree.YawDegrees));
  }

  BuildLandmarks();
  BuildPlots();
  BuildPlanes();
}

void CityView::BuildLandmarks() {
  GameObject& city = gameObject();
  city.AddComponent<CityScene>(_map.CityId);
  // Both components sit on the same child, with the burst added before the object that plots reach
  // through BuildParticleObject::Instance.
  city.CreateChild("BuildEffect")
      .AddComponent<ParticleBurst>()
      .gameObject()
      .AddComponent<BuildParticleObject>();

  // The bank is a lot for sale until the double offline earnings are owned.
  GameObject& bank = city.CreateChild("Bank");
  bank.transform().SetLocalPosition(At(_map.Bank.Position));
  bank.transform().SetLocalRotation(Quaternion::Euler(0, static_cast<float>(_map.Bank.Rotation), 0));
  auto& bankBuilding = StandsStill(Place(bank, "Building", CityModels::Get(Model::Bank), {}));
  AddBox(bankBuilding.gameObject());
  GameObject& bankLot = bank.CreateChild("ForSale");
  StandsStill(Place(bankLot, "EmptyPlot", CityModels::Get(Model::EmptyPlot), {})).castShadows = false;
  auto& bankCoin = StandsStill(Place(bankLot, "CoinSign", CityModels::Get(Model::CoinSign), {0, 0.1f, 0}));
  // The box goes on the lot itself and spans its two children, the plot and the sign. They are
  // taken by index, so anything placed in the lot before them would change what is measured.
  AddBox(bankLot, {&bankLot.Child(0), &bankLot.Child(1)});
  bank.AddComponent<BankBuilding>(&bankLot, &bankBuilding.gameObject(), &bankCoin);
  bank.AddComponent<BankCoin>(&bankCoin.gameObject());

  auto& flag = StandsStill(
      Place(city, "Flag", CityModels::Get(Model::Flag), At(_map.Flag.Position), _map.Flag.Rotation));
  AddBox(flag.gameObject());
  GameObject& flagCone = AddCone(flag.gameObject(), kBuildingConeScale);
  flag.gameObject().AddComponent<FlagObject>(&flagCone, &flag);

  // The offset runs along the city's axes and does not turn with the bank.
  StandsStill(Place(city, "FlowerBed", CityModels::Get(Model::FlowerBed),
                    At(_map.Bank.Position) + Vector3{3.6f, 0, 6.6f}));

  GameObject& name = city.CreateChild("CityName");
  name.transform().SetLocalPosition(At(_map.NameLabel.Position));
  name.transform().SetLocalRotation(Quaternion::Euler(0, static_cast<float>(_map.NameLabel.Rotation), 0));
  name.AddComponent<CityName>();

  // The first and last tram starts are the ends of the line, and those between them are not used.
  // With fewer than two there is no track, station or tram.
  if (_map.TramStarts.size() >= 2) {
    CityMap::Point a = _map.TramStarts.front().Position, b = _map.TramStarts.back().Position;
    double length = std::hypot(b.X - a.X, b.Z - a.Z);
    const float yaw = Vector3::YawDegrees(At(b) - At(a));
    GameObject& line = city.CreateChild("TramLine");
    const Vector3 middle = Vector3::Midpoint(At(a), At(b));
    // Centred on the line and 10 longer, so it runs on by 5 at each end: a line of 60 gets a track
    // of 70. CityFraming counts on the same 5 when it works out the widest view, so the two must
    // change together.
    StandsStill(
        Place(line, "TramTrack", RoadModels::BuildTramTrack(static_cast<float>(length) + 10.0f), middle, yaw))
        .castShadows = false;
    auto& station = StandsStill(Place(line, "TramStation", CityModels::Get(Model::TramStation),
                                      middle + Vector3{-LandmarkModels::kStationTrackOffset, 0, 0}, yaw));
    AddBox(station.gameObject());
    // Not marked as standing still, because it moves and a shadow kept from one drawing would stay
    // behind.
    auto& tram = Place(line, "Tram", CityModels::Get(Model::Tram), At(a, kRailTop), yaw);
    tram.material().SetColor(Palette::kVariants[0]);
    // Empty objects that mark the ends of the ride. They hang under the line and not under the
    // tram, so they stay where they are while it moves.
    GameObject& start = line.CreateChild("TramStart");
    start.transform().SetLocalPosition(At(a, kRailTop));
    GameObject& end = line.CreateChild("TramEnd");
    end.transform().SetLocalPosition(At(b, kRailTop));
    station.gameObject().AddComponent<TramStation>(&tram.gameObject(), &start, &end, kTramSpeed);
  }
}

void CityView::BuildPlots() {
  GameObject& city = gameObject();
  const uint64_t seed = _map.Seed;
  constexpr Model kHouses[] = {Model::Cottage, Model::Townhouse, Model::Bungalow, Model::Villa,
                               Model::Apartments};
  constexpr Model kStores[] = {Model::Cafe, Model::Grocery, Model::Boutique};
  // Builds what house and business plots have in common and hands back the root with its parts.
  // The caller adds its own component afterwards, because the component checks on waking that the
  // parts are there. `salt` picks the colour; the model has been picked by then.
  auto plotParts = [&](GameObject& parent, const CityMap::Plot& plot, Model model, size_t salt) {
    PlotParts parts;
    parts.BuildingId = plot.BuildingId;
    GameObject& root = parent.CreateChild("Plot " + std::to_string(plot.BuildingId));
    root.transform().SetLocalPosition(At(plot.Position));
    root.transform().SetLocalRotation(Quaternion::Euler(0, static_cast<float>(plot.Rotation), 0));
    auto& building = StandsStill(Place(root, "Building", CityModels::Get(model), {}));
    building.material().SetColor(Variant(seed, plot.BuildingId, salt));
    AddBox(building.gameObject());
    // Hung under the building, so it goes out of sight with it while the plot is for sale.
    AddCone(building.gameObject(), kBuildingConeScale);
    // A plot begins as an empty lot. PlotBuilding::SetUp shows the building once the record says
    // so, and it needs this hidden start to recognise a building that has just gone up.
    building.gameObject().SetActive(false);
    parts.built = &building.gameObject();
    GameObject& forSale = root.CreateChild("ForSale");
    StandsStill(Place(forSale, "EmptyPlot", CityModels::Get(Model::EmptyPlot), {})).castShadows = false;
    parts.coinRenderer =
        &StandsStill(Place(forSale, "CoinSign", CityModels::Get(Model::CoinSign), {0, 0.1f, 0}));
    AddBox(forSale, {&forSale.Child(0), &forSale.Child(1)});
    parts.notBuilt = &forSale;
    GameObject& door = root.CreateChild("Door");
    // Set in world space, unlike the parts around it: the map gives the door in its own
    // coordinates, and the root has been moved and turned already.
    door.transform().SetPosition(At(plot.Door));
    parts.personDestinationPoint = &door;
    // Gets no position of its own, so it stays at the plot's origin.
    parts.personDestinationPoint2 = &root.CreateChild("Inside");
    return std::pair<GameObject*, PlotParts>(&root, parts);
  };
  GameObject& houses = city.CreateChild("Houses");
  for (const auto& plot : _map.Houses) {
    auto [root, parts] =
        plotParts(houses, plot, kHouses[SeededPick::Of(seed, plot.BuildingId, 2, std::size(kHouses))], 3);
    _houses.push_back(&root->AddComponent<HouseBuilding>(parts));
  }
  GameObject& businesses = city.CreateChild("Businesses");
  for (const auto& plot : _map.Businesses) {
    auto [root, parts] =
        plotParts(businesses, plot, kStores[SeededPick::Of(seed, plot.BuildingId, 4, std::size(kStores))], 5);
    _businesses.push_back(&root->AddComponent<BusinessBuilding>(parts));
  }
  GameObject& parkings = city.CreateChild("Parkings");
  for (const auto& parking : _map.Parkings) {
    auto& lot = StandsStill(Place(parkings, "ParkingLot", CityModels::Get(Model::EmptyPlot),
                                  At(parking.Position), parking.Rotation));
    lot.castShadows = false;
    std::vector<VehicleObject*> cars;
    for (const auto& slot : parking.Slots) cars.push_back(&BuildCar(parkings, parking, slot));
    // Copied into the view's list first, since the next line moves `cars` into the car park and
    // leaves nothing to copy.
    _vehicles.insert(_vehicles.end(), cars.begin(), cars.end());
    _parkings.push_back(&lot.gameObject().AddComponent<ParkingBuilding>(std::move(cars)));
  }
}

VehicleObject& CityView::BuildCar(GameObject& parkings, const CityMap::Parking& parking,
                                  const CityMap::ParkingSlot& slot) {
  const uint64_t seed = _map.Seed;
  // Chooses the body's model and the brake lights together, so the lights fit the body.
  const size_t kind = SeededPick::Of(seed, slot.BuildingId, 6, VehicleModels::kKindCount);
  // The car steers; its body, a child, rocks with its moods.
  GameObject& car = parkings.CreateChild("Car " + std::to_string(slot.BuildingId));
  car.SetLayer(WorldLayers::kVehicle);
  car.transform().SetLocalPosition(At(slot.Position));
  car.transform().SetLocalRotation(Quaternion::Euler(0, static_cast<float>(slot.Rotation), 0));
  auto& body = Place(car, "Body", CityModels::Get(kCarModels[kind]), {0, kCarLift, 0});
  body.material().SetColor(Variant(seed, slot.BuildingId, 7));
  // The tint set above stays in the material, but the car starts out grey over it.
  body.material().SetFloat(platform::Material::kGreyscale, 1.0f);
  // Placed under the body and not the car, so the lights rock along with it.
  auto& lights = Place(body.gameObject(), "BrakeLights",
                       VehicleModels::BuildBrakeLights(static_cast<VehicleModels::Kind>(kind)), {});
  lights.material().SetColor(platform::Material::kEmissionColor, Palette::kBrakeLight);
  lights.castShadows = false;
  // The solid box has to be there before the sensor: the lookup below must find this one, and both
  // are of the same type. It is measured from the body but sits on the car, so it does not rock.
  AddBox(car, {&body.gameObject()});
  // A citizen inside this, ahead of the bonnet, makes the car brake.
  const auto& solid = *car.GetComponent<platform::BoxCollider>();
  auto& sensor = car.AddComponent<platform::BoxCollider>();
  sensor.isTrigger = true;
  sensor.size = {solid.size.x, solid.size.y, kSensorLength};
  // Starts at the solid box's front face and reaches forward from it. A car 4 long with its middle
  // at z = 0 has its front at 2, so the sensor's middle is at 2.75 and it covers 2 to 3.5.
  sensor.center = {solid.center.x, solid.center.y,
                   solid.center.z + solid.size.z * 0.5f + kSensorLength * 0.5f};
  AddCone(body.gameObject(), 1.0f);
  // The car has its body, lights and colliders by now but no VehicleObject yet, so the callback
  // must not look for one.
  if (_addBubble) _addBubble(car);
  return car.AddComponent<VehicleObject>(slot.BuildingId, &body, parking.ExitCrossroads,
                                         &lights.gameObject());
}

// Overwrites both arguments with fresh sums over the car parks, so what they held before does not
// matter.
void CityView::CountCars(int& parked, int& driving) const {
  parked = 0;
  driving = 0;
  for (const ParkingBuilding* parking : _parkings) {
    parked += parking->ParkedCount();
    driving += parking->DrivingCount();
  }
}

void CityView::BuildPlanes() {
  const CityMap::Rect& area = _map.Camera;
  // For a town of 200 by 120 the halves are 100 and 60. The planes then aim within 30 of the
  // middle and start about 176.6 away from it, which is 116.6 to a corner and 60 more.
  const double halfX = (area.MaxX - area.MinX) * 0.5, halfZ = (area.MaxZ - area.MinZ) * 0.5;
  PlaneSpawner::Settings settings;
  settings.Center = Vector3::Midpoint(At({area.MinX, area.MinZ}), At({area.MaxX, area.MaxZ}));
  // They aim over the inner half of the town, so most cross the view whichever way they come.
  settings.Radius = static_cast<float>(std::min(halfX, halfZ) * 0.5);
  // And start out of sight: beyond the town's corners by more than the widest view's half-height.
  settings.StartRadius = static_cast<float>(std::hypot(halfX, halfZ)) + kPlaneStartBeyond;
  // Registered before the spawner is added, so it cannot ask for a template too early.
  PlaneSpawner::RegisterTemplates();
  gameObject().CreateChild("Planes").AddComponent<PlaneSpawner>(settings);
}

void CityView::BuildCameraRig() {
  GameObject& rig = gameObject().CreateChild("CameraRig");
  // The name is measured from the map's text, so placing the rig does not wait for the label to
  // start. The screen's size is read once, here.
  rig.transform().SetLocalPosition(CityFraming::StartPoint(
      _map, CityName::DrawnSize(_map.Name),
      {static_cast<float>(platform::Screen::width()), static_cast<float>(platform::Screen::height())}));
  // The view looks down, turned, from far enough to see over the rooftops.
  GameObject& eye = rig.CreateChild("Camera");
  const Quaternion view = CityFraming::ViewRotation();
  // Stands 120 units back along its own line of sight, so the middle of the screen shows the rig's
  // position, and moving the rig pans the view without touching the camera.
  eye.transform().SetLocalPosition(view * Vector3{0, 0, 1} * -CityFraming::kEyeDistance);
  eye.transform().SetLocalRotation(view);
  _camera = &eye.AddComponent<platform::Camera>();
  _camera->orthographicSize = CityFraming::kStartViewSize;
  _camera->nearClip = 1.0f;
  _camera->farClip = 300.0f;
  _camera->backgroundColor = Palette::Rgb(156, 210, 236);
  // Called last, when the rig has its position and its camera, so the controller can rely on both.
  _addRigController(rig);
}

// False for a plot still for sale and also for an id that no house plot has.
bool CityView::ShowsHouse(int32_t buildingId) const {
  return std::any_of(_houses.begin(), _houses.end(), [buildingId](const HouseBuilding* plot) {
    return plot->BuildingId == buildingId && plot->ShowsBuilt();
  });
}
bool CityView::ShowsBusiness(int32_t buildingId) const {
  return std::any_of(_businesses.begin(), _businesses.end(), [buildingId](const BusinessBuilding* plot) {
    return plot->BuildingId == buildingId && plot->ShowsBuilt();
  });
}
// Searches the cars of all the car parks together, so the caller need not know where a car
// belongs.
bool CityView::ShowsVehicle(int32_t buildingId) const {
  return std::any_of(_vehicles.begin(), _vehicles.end(), [buildingId](const VehicleObject* slot) {
    return slot->BuildingId == buildingId && slot->Built();
  });
}

// Finds the plot whether or not its house is built, unlike ShowsHouse, and gives null for an
// unknown id. If two plots shared an id, the first in the map's order would be returned.
HouseBuilding* CityView::HousePlot(int32_t buildingId) const {
  auto found = std::find_if(_houses.begin(), _houses.end(), [buildingId](const HouseBuilding* plot) {
    return plot->BuildingId == buildingId;
  });
  return found == _houses.end() ? nullptr : *found;
}
// Looks among the businesses alone, so a house plot with the same number is not mistaken for one;
// null when there is none.
BusinessBuilding* CityView::BusinessPlot(int32_t buildingId) const {
  auto found =
      std::find_if(_businesses.begin(), _businesses.end(),
                   [buildingId](const BusinessBuilding* plot) { return plot->BuildingId == buildingId; });
  return found == _businesses.end() ? nullptr : *found;
}

}  // namespace brickvale
