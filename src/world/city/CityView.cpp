#include "world/city/CityView.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <memory>
#include <string>

#include "economy/BusinessesManager.h"
#include "economy/HousesManager.h"
#include "economy/VehiclesManager.h"
#include "platform/GameObject.h"
#include "platform/Quaternion.h"
#include "platform/physics/PlaneCollider.h"
#include "platform/render/Camera.h"
#include "platform/render/Material.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/Renderer.h"
#include "services/settings/SettingsManager.h"
#include "world/city/CityName.h"
#include "world/models/CityModels.h"
#include "world/models/LandmarkModels.h"
#include "world/models/Palette.h"
#include "world/models/RoadModels.h"
#include "world/models/Sun.h"

namespace brickvale {
namespace {

using platform::GameObject;
using platform::MeshRenderer;
using platform::Quaternion;
using platform::Vector3;
using Model = CityModels::Id;

constexpr float kRailTop = 0.27f;
constexpr float kStartViewSize = 40.0f;

Vector3 At(CityMap::Point point, float y = 0.0f) {
  return {static_cast<float>(point.X), y, static_cast<float>(point.Z)};
}

MeshRenderer& Place(GameObject& parent, const std::string& name, std::shared_ptr<const platform::Mesh> mesh,
                    Vector3 position, double yaw = 0.0) {
  GameObject& object = parent.CreateChild(name);
  object.transform().SetLocalPosition(position);
  object.transform().SetLocalRotation(Quaternion::Euler(0, static_cast<float>(yaw), 0));
  auto& renderer = object.AddComponent<MeshRenderer>();
  renderer.mesh = std::move(mesh);
  return renderer;
}

// The same plot keeps its look from run to run: the style and colour follow its id and the seed.
size_t Pick(uint64_t seed, int32_t buildingId, size_t salt, size_t count) {
  uint64_t mixed =
      (seed + 0x9E3779B97F4A7C15ULL * static_cast<uint64_t>(buildingId + 1)) ^ (salt * 0xBF58476D1CE4E5B9ULL);
  mixed ^= mixed >> 31;
  mixed *= 0x94D049BB133111EBULL;
  mixed ^= mixed >> 29;
  return static_cast<size_t>(mixed % count);
}

platform::Color Variant(uint64_t seed, int32_t buildingId, size_t salt) {
  return Palette::kVariants[Pick(seed, buildingId, salt, static_cast<size_t>(Palette::kVariantCount))];
}

template <typename Records>
bool BuiltOn(const Records& records, int32_t buildingId) {
  return std::any_of(records.begin(), records.end(), [buildingId](const auto& record) {
    return record.Built && record.BuildingId == buildingId;
  });
}

}  // namespace

CityView::CityView(CityMap map, RigController addRigController)
    : _map(std::move(map)), _addRigController(std::move(addRigController)) {}

void CityView::Awake() {
  Instance = this;
  BuildStatic();
  BuildCameraRig();
}

void CityView::Start() {
  _subscriptions.push_back(HousesManager::OnHouseBought.Subscribe([this] { Refresh(); }));
  _subscriptions.push_back(BusinessesManager::OnBusinessBought.Subscribe([this] { Refresh(); }));
  _subscriptions.push_back(VehiclesManager::OnVehicleBought.Subscribe([this] { Refresh(); }));
  _subscriptions.push_back(SettingsManager::OnShadowsValueChanged.Subscribe([] { ApplyShadowsSetting(); }));
  ApplyShadowsSetting();
  Refresh();
}

void CityView::ApplyShadowsSetting() {
  if (SettingsManager::Instance) platform::Renderer::SetShadowsEnabled(SettingsManager::Instance->Shadows());
}

// A save applied after the city woke changes the records without a bought event.
void CityView::Update() {
  Refresh();
}

void CityView::OnDestroy() {
  _subscriptions.clear();
  if (Instance == this) Instance = nullptr;
}

void CityView::BuildStatic() {
  GameObject& city = gameObject();
  const uint64_t seed = _map.Seed;

  Sun::kCity.AddTo(city, "Sun");

  for (const CityMap::Area& area : _map.Grounds) {
    double minX = area.Points[0].X, maxX = minX, minZ = area.Points[0].Z, maxZ = minZ;
    for (const auto& point : area.Points) {
      minX = std::min(minX, point.X), maxX = std::max(maxX, point.X);
      minZ = std::min(minZ, point.Z), maxZ = std::max(maxZ, point.Z);
    }
    auto& ground =
        Place(city, "Ground",
              RoadModels::BuildGround(static_cast<float>(maxX - minX), static_cast<float>(maxZ - minZ)),
              Vector3::Midpoint(At({minX, minZ}), At({maxX, maxZ})));
    ground.castShadows = false;
    ground.gameObject().SetLayer(kGroundLayer);
    ground.gameObject().AddComponent<platform::PlaneCollider>();
  }

  GameObject& roads = city.CreateChild("Roads");
  const float sidewalk = RoadModels::kAsphaltWidth * 0.5f + RoadModels::kSidewalkWidth * 0.5f;
  for (const auto& node : _map.RoadNodes) {
    Place(roads, "Crossroad", CityModels::Get(Model::Crossroad), At(node.Position)).castShadows = false;
    Place(roads, "StreetLamp", CityModels::Get(Model::StreetLamp),
          At(node.Position, 0.16f) + Vector3{-sidewalk - 0.3f, 0, -sidewalk - 0.3f}, 45.0);
  }
  // Streets of one length share one mesh, so they draw as one batch.
  std::map<float, std::shared_ptr<const platform::Mesh>> straights;
  for (const auto& edge : _map.RoadEdges) {
    CityMap::Point a = _map.FindNode(edge.From)->Position, b = _map.FindNode(edge.To)->Position;
    double length = std::hypot(b.X - a.X, b.Z - a.Z);
    const float pieceLength = static_cast<float>(length) - RoadModels::kWidth;
    auto& mesh = straights[pieceLength];
    if (!mesh) mesh = RoadModels::BuildStraight(pieceLength);
    Place(roads, "Road", mesh, Vector3::Midpoint(At(a), At(b)), Vector3::YawDegrees(At(b) - At(a)))
        .castShadows = false;
  }

  // Trees on the block corners the plots leave free.
  GameObject& nature = city.CreateChild("Nature");
  for (size_t block = 0; block < _map.Walkables.size(); ++block) {
    const auto& points = _map.Walkables[block].Points;
    for (const auto& corner : points) {
      const auto cornerIndex = static_cast<size_t>(&corner - points.data());
      if (Pick(seed, static_cast<int32_t>(block), 1 + cornerIndex, 3) == 0) continue;
      CityMap::Point centre{(points[0].X + points[2].X) * 0.5, (points[0].Z + points[2].Z) * 0.5};
      CityMap::Point at{centre.X + (corner.X - centre.X) * 0.83, centre.Z + (corner.Z - centre.Z) * 0.83};
      Place(nature, "Tree",
            CityModels::Get(Pick(seed, static_cast<int32_t>(block), 7, 2) ? Model::RoundTree : Model::Pine),
            At(at), static_cast<double>(Pick(seed, static_cast<int32_t>(block), 9, 360)));
    }
  }

  Place(city, "Bank", CityModels::Get(Model::Bank), At(_map.Bank.Position), _map.Bank.Rotation);
  auto& flag = Place(city, "Flag", CityModels::Get(Model::Flag), At(_map.Flag.Position), _map.Flag.Rotation);
  flag.material().SetColor(Palette::kVariants[2]);
  Place(city, "FlowerBed", CityModels::Get(Model::FlowerBed),
        At(_map.Bank.Position) + Vector3{3.6f, 0, 6.6f});

  GameObject& name = city.CreateChild("CityName");
  name.transform().SetLocalPosition(At(_map.NameLabel.Position));
  name.transform().SetLocalRotation(Quaternion::Euler(0, static_cast<float>(_map.NameLabel.Rotation), 0));
  name.AddComponent<CityName>();

  if (_map.TramStarts.size() >= 2) {
    CityMap::Point a = _map.TramStarts.front().Position, b = _map.TramStarts.back().Position;
    double length = std::hypot(b.X - a.X, b.Z - a.Z);
    const float yaw = Vector3::YawDegrees(At(b) - At(a));
    GameObject& line = city.CreateChild("TramLine");
    const Vector3 middle = Vector3::Midpoint(At(a), At(b));
    Place(line, "TramTrack", RoadModels::BuildTramTrack(static_cast<float>(length) + 10.0f), middle, yaw)
        .castShadows = false;
    Place(line, "TramStation", CityModels::Get(Model::TramStation),
          middle + Vector3{-LandmarkModels::kStationTrackOffset, 0, 0}, yaw);
    auto& tram = Place(line, "Tram", CityModels::Get(Model::Tram), At(a, kRailTop), yaw);
    tram.material().SetColor(Palette::kVariants[0]);
  }

  constexpr Model kHouses[] = {Model::Cottage, Model::Townhouse, Model::Bungalow, Model::Villa,
                               Model::Apartments};
  constexpr Model kStores[] = {Model::Cafe, Model::Grocery, Model::Boutique};
  constexpr Model kCars[] = {Model::Hatchback, Model::Sedan, Model::Van, Model::Pickup};
  auto plotView = [&](GameObject& parent, const CityMap::Plot& plot, Model model, size_t salt) {
    PlotView view;
    view.buildingId = plot.BuildingId;
    view.root = &parent.CreateChild("Plot " + std::to_string(plot.BuildingId));
    view.root->transform().SetLocalPosition(At(plot.Position));
    view.root->transform().SetLocalRotation(Quaternion::Euler(0, static_cast<float>(plot.Rotation), 0));
    auto& building = Place(*view.root, "Building", CityModels::Get(model), {});
    building.material().SetColor(Variant(seed, plot.BuildingId, salt));
    view.building = &building.gameObject();
    view.forSale = &view.root->CreateChild("ForSale");
    Place(*view.forSale, "EmptyPlot", CityModels::Get(Model::EmptyPlot), {}).castShadows = false;
    Place(*view.forSale, "CoinSign", CityModels::Get(Model::CoinSign), {0, 0.1f, 0});
    view.building->SetActive(false);
    return view;
  };
  GameObject& houses = city.CreateChild("Houses");
  for (const auto& plot : _map.Houses) {
    _houses.push_back(plotView(houses, plot, kHouses[Pick(seed, plot.BuildingId, 2, std::size(kHouses))], 3));
  }
  GameObject& businesses = city.CreateChild("Businesses");
  for (const auto& plot : _map.Businesses) {
    _businesses.push_back(
        plotView(businesses, plot, kStores[Pick(seed, plot.BuildingId, 4, std::size(kStores))], 5));
  }
  // A car for sale waits on its slot in grey; bought, it takes its colour.
  GameObject& parkings = city.CreateChild("Parkings");
  for (const auto& parking : _map.Parkings) {
    Place(parkings, "ParkingLot", CityModels::Get(Model::EmptyPlot), At(parking.Position), parking.Rotation)
        .castShadows = false;
    for (const auto& slot : parking.Slots) {
      auto& car = Place(parkings, "Car " + std::to_string(slot.BuildingId),
                        CityModels::Get(kCars[Pick(seed, slot.BuildingId, 6, std::size(kCars))]),
                        At(slot.Position, 0.03f), slot.Rotation);
      car.material().SetColor(Variant(seed, slot.BuildingId, 7));
      car.material().SetFloat(platform::Material::kGreyscale, 1.0f);
      _vehicles.push_back({slot.BuildingId, &car.gameObject(), &car.gameObject(), nullptr, false});
    }
  }
}

void CityView::BuildCameraRig() {
  GameObject& rig = gameObject().CreateChild("CameraRig");
  const auto& rect = _map.Camera;
  rig.transform().SetLocalPosition(Vector3::Midpoint(At({rect.MinX, rect.MinZ}), At({rect.MaxX, rect.MaxZ})));
  // The view looks down at 50 degrees, turned 45 degrees, from far enough to see over the rooftops.
  GameObject& eye = rig.CreateChild("Camera");
  Quaternion view = Quaternion::Euler(50, 45, 0);
  eye.transform().SetLocalPosition(view * Vector3{0, 0, 1} * -120.0f);
  eye.transform().SetLocalRotation(view);
  _camera = &eye.AddComponent<platform::Camera>();
  _camera->orthographicSize = kStartViewSize;
  _camera->nearClip = 1.0f;
  _camera->farClip = 300.0f;
  _camera->backgroundColor = Palette::Rgb(156, 210, 236);
  _addRigController(rig);
}

void CityView::Refresh() {
  auto apply = [](std::vector<PlotView>& plots, auto&& built) {
    for (PlotView& plot : plots) {
      bool now = built(plot.buildingId);
      if (now == plot.built) continue;
      plot.built = now;
      if (plot.forSale) {
        plot.building->SetActive(now);
        plot.forSale->SetActive(!now);
      } else {
        plot.building->GetComponent<MeshRenderer>()->material().SetFloat(platform::Material::kGreyscale,
                                                                         now ? 0.0f : 1.0f);
      }
    }
  };
  apply(_houses,
        [](int32_t id) { return HousesManager::Instance && BuiltOn(HousesManager::Instance->Houses, id); });
  apply(_businesses, [](int32_t id) {
    return BusinessesManager::Instance && BuiltOn(BusinessesManager::Instance->Businesses, id);
  });
  apply(_vehicles, [](int32_t id) {
    return VehiclesManager::Instance && BuiltOn(VehiclesManager::Instance->Vehicles, id);
  });
}

bool CityView::Shows(const std::vector<PlotView>& plots, int32_t buildingId) {
  return std::any_of(plots.begin(), plots.end(), [buildingId](const PlotView& plot) {
    return plot.buildingId == buildingId && plot.built;
  });
}

bool CityView::ShowsHouse(int32_t buildingId) const {
  return Shows(_houses, buildingId);
}
bool CityView::ShowsBusiness(int32_t buildingId) const {
  return Shows(_businesses, buildingId);
}
bool CityView::ShowsVehicle(int32_t buildingId) const {
  return Shows(_vehicles, buildingId);
}

}  // namespace brickvale
