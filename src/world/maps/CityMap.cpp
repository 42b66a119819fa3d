#include "world/maps/CityMap.h"

#include <fstream>
#include <map>
#include <set>

#include "economy/AssetReader.h"
#include "platform/BuildInfo.h"

namespace brickvale {
namespace {

using Json = nlohmann::json;

// One object of the map file: the reader checks its scalar fields, the node gives the nested ones.
struct Node {
  const std::string& file;
  const Json& json;
  AssetReader reader;

  Node(const std::string& fileName, const Json& node, const std::string& where)
      : file(fileName), json(node), reader(fileName, node, where) {}

  Node Object(const char* field) const {
    auto it = json.find(field);
    if (it == json.end()) reader.Fail(field, "is missing");
    if (!it->is_object()) reader.Fail(field, "must be an object");
    return Node(file, *it, reader.where() + "." + field);
  }

  std::vector<Node> Objects(const char* field) const {
    auto it = json.find(field);
    if (it == json.end()) reader.Fail(field, "is missing");
    if (!it->is_array()) reader.Fail(field, "must be an array");
    std::vector<Node> nodes;
    for (size_t i = 0; i < it->size(); ++i) {
      nodes.emplace_back(file, (*it)[i], reader.where() + "." + field + "[" + std::to_string(i) + "]");
    }
    return nodes;
  }

  CityMap::Point Point(const char* field) const {
    Node point = Object(field);
    return {point.reader.Number("x"), point.reader.Number("z")};
  }
};

// Plot ids are the economy's: 1 and up, each once per kind.
int32_t PlotId(const AssetReader& reader, std::set<int32_t>& seen) {
  int32_t id = reader.Int("buildingId");
  if (id < 1) reader.Fail("buildingId", "must be 1 or more, not " + std::to_string(id));
  if (!seen.insert(id).second) reader.Fail("buildingId", std::to_string(id) + " is used twice");
  return id;
}

void RequireOnMap(const CityMap::Rect& camera, const Node& node, const char* field, CityMap::Point point) {
  if (!camera.Contains(point)) node.reader.Fail(field, "lies outside the camera rectangle");
}

std::vector<CityMap::Plot> ReadPlots(const Node& root, const char* field, const CityMap::Rect& camera) {
  std::vector<CityMap::Plot> plots;
  std::set<int32_t> ids;
  for (Node& node : root.Objects(field)) {
    CityMap::Plot plot;
    plot.BuildingId = PlotId(node.reader, ids);
    node.reader.Identify("buildingId " + std::to_string(plot.BuildingId));
    plot.Position = node.Point("position");
    plot.Rotation = node.reader.Number("rotation");
    plot.Door = node.Point("door");
    RequireOnMap(camera, node, "position", plot.Position);
    plots.push_back(plot);
  }
  return plots;
}

CityMap::Landmark ReadLandmark(const Node& node) {
  return {node.Point("position"), node.reader.Number("rotation")};
}

std::vector<CityMap::Area> ReadAreas(const Node& root, const char* field) {
  std::vector<CityMap::Area> areas;
  for (Node& node : root.Objects(field)) {
    CityMap::Area area;
    area.AreaId = node.reader.Int("areaId");
    if (area.AreaId < 0) node.reader.Fail("areaId", "must be 0 or more");
    for (Node& point : node.Objects("points"))
      area.Points.push_back({point.reader.Number("x"), point.reader.Number("z")});
    if (area.Points.size() < 3) node.reader.Fail("points", "must hold at least 3 points");
    areas.push_back(std::move(area));
  }
  return areas;
}

Json PointJson(CityMap::Point point) {
  return {{"x", point.X}, {"z", point.Z}};
}

Json LandmarkJson(const CityMap::Landmark& landmark) {
  return {{"position", PointJson(landmark.Position)}, {"rotation", landmark.Rotation}};
}

Json PlotsJson(const std::vector<CityMap::Plot>& plots) {
  Json list = Json::array();
  for (const auto& plot : plots) {
    list.push_back({{"buildingId", plot.BuildingId},
                    {"position", PointJson(plot.Position)},
                    {"rotation", plot.Rotation},
                    {"door", PointJson(plot.Door)}});
  }
  return list;
}

Json AreasJson(const std::vector<CityMap::Area>& areas) {
  Json list = Json::array();
  for (const auto& area : areas) {
    Json points = Json::array();
    for (const auto& point : area.Points) points.push_back(PointJson(point));
    list.push_back({{"areaId", area.AreaId}, {"points", points}});
  }
  return list;
}

}  // namespace

std::filesystem::path CityMap::DefaultFile(int32_t cityId) {
  return std::filesystem::path(platform::build::kAssetRoot) / "scenes" /
         ("City " + std::to_string(cityId) + ".json");
}

CityMap CityMap::Load(const std::filesystem::path& file) {
  const std::string label = file.filename().string();
  std::ifstream in(file);
  if (!in) AssetReader::FailFile(label, "cannot be opened (" + file.string() + ")");
  Json document = Json::parse(in, nullptr, false);
  if (document.is_discarded()) AssetReader::FailFile(label, "is not valid JSON");
  return Read(label, document);
}

CityMap CityMap::Read(const std::string& file, const nlohmann::json& document) {
  Node root(file, document, "the file");
  if (int32_t format = root.reader.Int("format"); format != kFormatVersion) {
    root.reader.Fail("format",
                     "must be " + std::to_string(kFormatVersion) + ", not " + std::to_string(format));
  }
  CityMap map;
  map.CityId = root.reader.Int("cityId");
  if (map.CityId < 0) root.reader.Fail("cityId", "must be 0 or more");
  map.Name = root.reader.String("name");
  if (map.Name.empty()) root.reader.Fail("name", "must not be empty");
  {
    auto it = document.find("seed");
    if (it == document.end()) root.reader.Fail("seed", "is missing");
    if (!it->is_number_unsigned()) root.reader.Fail("seed", "must be a whole number of 0 or more");
    map.Seed = it->get<uint64_t>();
  }

  Node camera = root.Object("camera");
  map.Camera = {camera.reader.Number("minX"), camera.reader.Number("minZ"), camera.reader.Number("maxX"),
                camera.reader.Number("maxZ")};
  if (map.Camera.MinX >= map.Camera.MaxX) camera.reader.Fail("maxX", "must be greater than minX");
  if (map.Camera.MinZ >= map.Camera.MaxZ) camera.reader.Fail("maxZ", "must be greater than minZ");

  map.Houses = ReadPlots(root, "houses", map.Camera);
  map.Businesses = ReadPlots(root, "businesses", map.Camera);

  Node roads = root.Object("roads");
  map.LaneOffset = roads.reader.Number("laneOffset");
  if (map.LaneOffset <= 0.0) roads.reader.Fail("laneOffset", "must be greater than 0");
  std::map<int32_t, size_t> nodeIndex;
  for (Node& node : roads.Objects("nodes")) {
    RoadNode road{node.reader.Int("id"), node.Point("position")};
    if (!nodeIndex.emplace(road.Id, map.RoadNodes.size()).second) {
      node.reader.Fail("id", std::to_string(road.Id) + " is used twice");
    }
    map.RoadNodes.push_back(road);
  }
  if (map.RoadNodes.empty()) roads.reader.Fail("nodes", "must hold at least one node");
  std::vector<std::vector<size_t>> links(map.RoadNodes.size());
  for (Node& node : roads.Objects("edges")) {
    RoadEdge edge{node.reader.Int("from"), node.reader.Int("to")};
    auto from = nodeIndex.find(edge.From);
    auto to = nodeIndex.find(edge.To);
    if (from == nodeIndex.end()) node.reader.Fail("from", "names no road node: " + std::to_string(edge.From));
    if (to == nodeIndex.end()) node.reader.Fail("to", "names no road node: " + std::to_string(edge.To));
    if (edge.From == edge.To) node.reader.Fail("to", "must differ from \"from\"");
    links[from->second].push_back(to->second);
    links[to->second].push_back(from->second);
    map.RoadEdges.push_back(edge);
  }
  // Cars route between any two crossroads, so one street network with no islands.
  std::vector<bool> reached(map.RoadNodes.size(), false);
  std::vector<size_t> pending{0};
  reached[0] = true;
  while (!pending.empty()) {
    size_t at = pending.back();
    pending.pop_back();
    for (size_t next : links[at]) {
      if (!reached[next]) {
        reached[next] = true;
        pending.push_back(next);
      }
    }
  }
  for (size_t i = 0; i < reached.size(); ++i) {
    if (!reached[i]) {
      AssetReader::FailFile(file, "roads: node " + std::to_string(map.RoadNodes[i].Id) +
                                      " cannot be reached from node " + std::to_string(map.RoadNodes[0].Id));
    }
  }

  std::set<int32_t> slotIds;
  for (Node& node : root.Objects("parkings")) {
    Parking parking;
    parking.Position = node.Point("position");
    parking.Rotation = node.reader.Number("rotation");
    parking.ExitCrossroad = node.reader.Int("exitCrossroad");
    if (!nodeIndex.contains(parking.ExitCrossroad)) {
      node.reader.Fail("exitCrossroad", "names no road node: " + std::to_string(parking.ExitCrossroad));
    }
    RequireOnMap(map.Camera, node, "position", parking.Position);
    for (Node& slotNode : node.Objects("slots")) {
      ParkingSlot slot;
      slot.BuildingId = PlotId(slotNode.reader, slotIds);
      slot.Position = slotNode.Point("position");
      slot.Rotation = slotNode.reader.Number("rotation");
      parking.Slots.push_back(slot);
    }
    if (parking.Slots.empty()) node.reader.Fail("slots", "must hold at least one slot");
    map.Parkings.push_back(std::move(parking));
  }

  for (Node& node : root.Objects("tramStarts")) map.TramStarts.push_back(ReadLandmark(node));
  map.Bank = ReadLandmark(root.Object("bank"));
  map.Flag = ReadLandmark(root.Object("flag"));
  map.NameLabel = ReadLandmark(root.Object("nameLabel"));
  map.Grounds = ReadAreas(root, "grounds");
  if (map.Grounds.empty()) root.reader.Fail("grounds", "must hold at least one area");
  map.Walkables = ReadAreas(root, "walkables");
  return map;
}

nlohmann::json CityMap::ToJson() const {
  Json nodes = Json::array();
  for (const auto& node : RoadNodes)
    nodes.push_back({{"id", node.Id}, {"position", PointJson(node.Position)}});
  Json edges = Json::array();
  for (const auto& edge : RoadEdges) edges.push_back({{"from", edge.From}, {"to", edge.To}});
  Json parkings = Json::array();
  for (const auto& parking : Parkings) {
    Json slots = Json::array();
    for (const auto& slot : parking.Slots) {
      slots.push_back({{"buildingId", slot.BuildingId},
                       {"position", PointJson(slot.Position)},
                       {"rotation", slot.Rotation}});
    }
    parkings.push_back({{"position", PointJson(parking.Position)},
                        {"rotation", parking.Rotation},
                        {"exitCrossroad", parking.ExitCrossroad},
                        {"slots", slots}});
  }
  Json trams = Json::array();
  for (const auto& tram : TramStarts) trams.push_back(LandmarkJson(tram));
  return {{"format", kFormatVersion},
          {"cityId", CityId},
          {"name", Name},
          {"seed", Seed},
          {"camera",
           {{"minX", Camera.MinX}, {"minZ", Camera.MinZ}, {"maxX", Camera.MaxX}, {"maxZ", Camera.MaxZ}}},
          {"houses", PlotsJson(Houses)},
          {"businesses", PlotsJson(Businesses)},
          {"parkings", parkings},
          {"roads", {{"laneOffset", LaneOffset}, {"nodes", nodes}, {"edges", edges}}},
          {"tramStarts", trams},
          {"bank", LandmarkJson(Bank)},
          {"flag", LandmarkJson(Flag)},
          {"nameLabel", LandmarkJson(NameLabel)},
          {"grounds", AreasJson(Grounds)},
          {"walkables", AreasJson(Walkables)}};
}

size_t CityMap::VehicleSlotCount() const {
  size_t count = 0;
  for (const auto& parking : Parkings) count += parking.Slots.size();
  return count;
}

const CityMap::RoadNode* CityMap::FindNode(int32_t id) const {
  for (const auto& node : RoadNodes) {
    if (node.Id == id) return &node;
  }
  return nullptr;
}

}  // namespace brickvale
