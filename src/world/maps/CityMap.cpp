/*
 * Turns a city's JSON text into a CityMap, checking it on the way, and writes a map back as JSON.
 * Load reads the file and hands its text to Read, which stops at the first broken rule through
 * AssetReader's Fail calls. The order within Read matters: the camera rectangle comes before the
 * positions checked against it, and the road nodes before the edges and car parks that name them.
 * ToJson uses the same field names as Read, so a field added to one belongs in the other too.
 */
#include "world/maps/CityMap.h"

#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <set>
#include <sstream>

#include "economy/AssetReader.h"
#include "platform/BuildInfo.h"

namespace brickvale {
namespace {

using Json = nlohmann::json;

CityMap::Point PointOf(const AssetReader& node, const char* field) {
  AssetReader point = node.Object(field);
  return {point.Number("x"), point.Number("z")};
}

// Plot ids are the economy's: 1 and up, each once per kind.
int32_t PlotId(const AssetReader& reader, std::set<int32_t>& seen) {
  // The caller picks the scope of "once" by the set it passes: one set per plot list, and a single
  // set for the slots of all car parks. House 3 and business 3 can therefore coexist, while slot 3
  // in two car parks fails.
  int32_t id = reader.Int("buildingId");
  if (id < 1) reader.Fail("buildingId", "must be 1 or more, not " + std::to_string(id));
  if (!seen.insert(id).second) reader.Fail("buildingId", std::to_string(id) + " is used twice");
  return id;
}

// The rectangle must already be filled in and checked when this is called.
void RequireOnMap(const CityMap::Rect& camera, const AssetReader& node, const char* field,
                  CityMap::Point point) {
  if (!camera.Contains(point)) node.Fail(field, "lies outside the camera rectangle");
}

std::vector<CityMap::Plot> ReadPlots(const AssetReader& root, const char* field,
                                     const CityMap::Rect& camera) {
  std::vector<CityMap::Plot> plots;
  std::set<int32_t> ids;
  for (AssetReader& node : root.Objects(field)) {
    CityMap::Plot plot;
    plot.BuildingId = PlotId(node, ids);
    // Comes after the id is read, since the label is built from it.
    node.Identify("buildingId " + std::to_string(plot.BuildingId));
    plot.Position = PointOf(node, "position");
    plot.Rotation = node.Number("rotation");
    plot.Door = PointOf(node, "door");
    RequireOnMap(camera, node, "position", plot.Position);
    plots.push_back(plot);
  }
  return plots;
}

CityMap::Landmark ReadLandmark(const AssetReader& node) {
  return {PointOf(node, "position"), node.Number("rotation")};
}

std::vector<CityMap::Area> ReadAreas(const AssetReader& root, const char* field) {
  std::vector<CityMap::Area> areas;
  for (AssetReader& node : root.Objects(field)) {
    CityMap::Area area;
    area.AreaId = node.Int("areaId");
    // Area ids may be 0, unlike plot ids, which start at 1.
    if (area.AreaId < 0) node.Fail("areaId", "must be 0 or more");
    for (AssetReader& point : node.Objects("points"))
      area.Points.push_back({point.Number("x"), point.Number("z")});
    // Fewer than three points enclose no ground.
    if (area.Points.size() < 3) node.Fail("points", "must hold at least 3 points");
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
  // Starts as an explicit array because a default Json is null: a map with no plots then writes []
  // and not null.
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

// City 3 gives "scenes/City 3.json" under the asset root.
std::filesystem::path CityMap::DefaultFile(int32_t cityId) {
  return std::filesystem::path(platform::build::kAssetRoot) / "scenes" /
         ("City " + std::to_string(cityId) + ".json");
}

CityMap CityMap::Load(const std::filesystem::path& file) {
  // Only the file name labels the messages; the full path is added just when the file can't be
  // opened.
  const std::string label = file.filename().string();
  std::ifstream in(file);
  if (!in) AssetReader::FailFile(label, "cannot be opened (" + file.string() + ")");
  std::ostringstream text;
  text << in.rdbuf();
  return Read(label, text.str());
}

// The file argument serves as a label for messages and is never opened here, so text from any
// source can be read.
CityMap CityMap::Read(const std::string& file, std::string_view text) {
  const AssetReader root = AssetReader::Parse(file, text);
  // Checked before the other fields, so a file in another format is refused for that and not for
  // some field it lacks.
  if (int32_t format = root.Int("format"); format != kFormatVersion) {
    root.Fail("format", "must be " + std::to_string(kFormatVersion) + ", not " + std::to_string(format));
  }
  CityMap map;
  map.CityId = root.Int("cityId");
  if (map.CityId < 0) root.Fail("cityId", "must be 0 or more");
  map.Name = root.String("name");
  if (map.Name.empty()) root.Fail("name", "must not be empty");
  map.Seed = root.Unsigned("seed");

  AssetReader camera = root.Object("camera");
  map.Camera = {camera.Number("minX"), camera.Number("minZ"), camera.Number("maxX"), camera.Number("maxZ")};
  // Equal bounds are refused as well, so the rectangle always has an area.
  if (map.Camera.MinX >= map.Camera.MaxX) camera.Fail("maxX", "must be greater than minX");
  if (map.Camera.MinZ >= map.Camera.MaxZ) camera.Fail("maxZ", "must be greater than minZ");

  map.Houses = ReadPlots(root, "houses", map.Camera);
  map.Businesses = ReadPlots(root, "businesses", map.Camera);

  AssetReader roads = root.Object("roads");
  map.LaneOffset = roads.Number("laneOffset");
  if (map.LaneOffset <= 0.0) roads.Fail("laneOffset", "must be greater than 0");
  // Maps a node's id to its index in RoadNodes. Ids need not be consecutive: nodes 10 and 25 get
  // indices 0 and 1, and the road links below work on those indices.
  std::map<int32_t, size_t> nodeIndex;
  for (AssetReader& node : roads.Objects("nodes")) {
    RoadNode road{node.Int("id"), PointOf(node, "position")};
    // The size is taken before the push below, so it is the index this node is about to get.
    if (!nodeIndex.emplace(road.Id, map.RoadNodes.size()).second) {
      node.Fail("id", std::to_string(road.Id) + " is used twice");
    }
    map.RoadNodes.push_back(road);
  }
  // The search below starts at index 0 and needs a node there.
  if (map.RoadNodes.empty()) roads.Fail("nodes", "must hold at least one node");
  std::vector<std::vector<size_t>> links(map.RoadNodes.size());
  for (AssetReader& node : roads.Objects("edges")) {
    RoadEdge edge{node.Int("from"), node.Int("to")};
    auto from = nodeIndex.find(edge.From);
    auto to = nodeIndex.find(edge.To);
    // These checks rely on Fail not returning, as both iterators are dereferenced below.
    if (from == nodeIndex.end()) node.Fail("from", "names no road node: " + std::to_string(edge.From));
    if (to == nodeIndex.end()) node.Fail("to", "names no road node: " + std::to_string(edge.To));
    if (edge.From == edge.To) node.Fail("to", "must differ from \"from\"");
    // Linked both ways, so a street counts as connecting its ends whichever is written as "from".
    links[from->second].push_back(to->second);
    links[to->second].push_back(from->second);
    map.RoadEdges.push_back(edge);
  }
  // Cars route between any two crossroads, so one street network with no islands.
  std::vector<bool> reached(map.RoadNodes.size(), false);
  // Depth-first search from the first node. A node is marked as it is pushed, so each enters the
  // list at most once and loops in the streets can't keep the search going.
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
  // With nodes 1, 2 and 3 and a single edge from 1 to 2, node 3 stays unmarked and is the one
  // reported.
  for (size_t i = 0; i < reached.size(); ++i) {
    if (!reached[i]) {
      AssetReader::FailFile(file, "roads: node " + std::to_string(map.RoadNodes[i].Id) +
                                      " cannot be reached from node " + std::to_string(map.RoadNodes[0].Id));
    }
  }

  // Kept outside the loop so that a slot id is unique across the whole city, not just in its car
  // park.
  std::set<int32_t> slotIds;
  for (AssetReader& node : root.Objects("parkings")) {
    Parking parking;
    parking.Position = PointOf(node, "position");
    parking.Rotation = node.Number("rotation");
    // A car reads the first two exits as it leaves, so one exit is as unusable as none.
    if (node.Has("exitCrossroads")) parking.ExitCrossroads = node.Ints("exitCrossroads");
    if (parking.ExitCrossroads.size() < 2) node.Fail("exitCrossroads", "must hold at least two road nodes");
    for (int32_t exit : parking.ExitCrossroads) {
      if (!nodeIndex.contains(exit))
        node.Fail("exitCrossroads", "names no road node: " + std::to_string(exit));
    }
    RequireOnMap(map.Camera, node, "position", parking.Position);
    for (AssetReader& slotNode : node.Objects("slots")) {
      ParkingSlot slot;
      slot.BuildingId = PlotId(slotNode, slotIds);
      slot.Position = PointOf(slotNode, "position");
      slot.Rotation = slotNode.Number("rotation");
      parking.Slots.push_back(slot);
    }
    if (parking.Slots.empty()) node.Fail("slots", "must hold at least one slot");
    map.Parkings.push_back(std::move(parking));
  }

  // No check here asks for a tram start, and none below for a walkable area; grounds need at least
  // one.
  for (AssetReader& node : root.Objects("tramStarts")) map.TramStarts.push_back(ReadLandmark(node));
  map.Bank = ReadLandmark(root.Object("bank"));
  map.Flag = ReadLandmark(root.Object("flag"));
  map.NameLabel = ReadLandmark(root.Object("nameLabel"));
  map.Grounds = ReadAreas(root, "grounds");
  if (map.Grounds.empty()) root.Fail("grounds", "must hold at least one area");
  map.Walkables = ReadAreas(root, "walkables");
  return map;
}

// Builds the lists first, then the document around them. The fields don't come out in the order
// written here, because nlohmann's default object sorts its keys.
std::string CityMap::ToJson() const {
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
                        {"exitCrossroads", parking.ExitCrossroads},
                        {"slots", slots}});
  }
  Json trams = Json::array();
  for (const auto& tram : TramStarts) trams.push_back(LandmarkJson(tram));
  const Json document = {
      {"format", kFormatVersion},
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
  return document.dump(2);
}

// Sums over the car parks: two with 3 and 2 slots give 5.
size_t CityMap::VehicleSlotCount() const {
  size_t count = 0;
  for (const auto& parking : Parkings) count += parking.Slots.size();
  return count;
}

// Returns nullptr for an unknown id. The pointer leads into RoadNodes, so it holds only while this
// map lives and that list isn't changed. The search is linear; ids are unique in a map that came
// from Read, so the first match is the only one.
const CityMap::RoadNode* CityMap::FindNode(int32_t id) const {
  for (const auto& node : RoadNodes) {
    if (node.Id == id) return &node;
  }
  return nullptr;
}

}  // namespace brickvale
