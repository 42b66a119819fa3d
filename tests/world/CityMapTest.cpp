/*
 * Checks city maps at three points: the committed files against the design data, the generator's
 * output against the rules a town must keep, and the loader's refusals of damaged files. Generated
 * maps mostly pass through ToJson and CityMap::Read before they are examined, so the loader's own
 * checks run first and the tests add what it does not report. The refusal cases start from one
 * valid generated document and spoil a fresh copy each time, comparing the text of the AssetError
 * that comes back.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <nlohmann/json.hpp>
#include <set>
#include <string>

#include "economy/AssetReader.h"
#include "economy/AssetRegistry.h"
#include "economy/BusinessesData.h"
#include "economy/CitiesData.h"
#include "economy/HousesData.h"
#include "economy/VehiclesData.h"
#include "world/maps/CityMap.h"
#include "world/maps/CityMapGenerator.h"

namespace brickvale {
namespace {

using Json = nlohmann::json;

// The braces follow the field order of the generator's request: city id, name, seed, then the
// counts. Counts go through untouched, so a negative one reaches the generator.
CityMapGenerator::Request Request(int32_t houses, int32_t businesses, int32_t vehicles, uint64_t seed = 8) {
  return {0, "Pebbleton", seed, houses, businesses, vehicles};
}

// Gives the loader's message, or an empty string when the document is accepted. Only AssetError is
// caught, so another exception type fails the calling test.
std::string ReadError(const Json& document) {
  try {
    CityMap::Read("City 0.json", document.dump());
  } catch (const AssetError& error) {
    return error.what();
  }
  return "";
}

template <typename Records>
int32_t CountOfCity(const Records& records, int32_t cityId) {
  int32_t count = 0;
  for (const auto& record : records) count += record.CityId == cityId ? 1 : 0;
  return count;
}

// The committed maps are the generator's current output for their seed and the design data's plot
// counts: a change to either without regenerating shows here.
TEST(CityMapTest, CommittedMapsMatchTheDesignDataAndTheGenerator) {
  AssetRegistry::SetRoot(AssetRegistry::DefaultRoot());
  AssetRegistry::Clear();
  const auto& cities = AssetRegistry::Load<CitiesData>(CitiesData::kResourceName).citiesData;
  const auto& houses = AssetRegistry::Load<HousesData>(HousesData::kResourceName).housesData;
  const auto& businesses = AssetRegistry::Load<BusinessesData>(BusinessesData::kResourceName).businessesData;
  const auto& vehicles = AssetRegistry::Load<VehiclesData>(VehiclesData::kResourceName).vehiclesData;
  // An empty list would skip the loop below and pass without checking a map, so a wrong count ends
  // the test here.
  ASSERT_EQ(cities.size(), 8u);
  for (const City& city : cities) {
    SCOPED_TRACE(city.Name);
    CityMap map = CityMap::Load(CityMap::DefaultFile(city.ID));
    EXPECT_EQ(map.CityId, city.ID);
    EXPECT_EQ(map.Name, city.Name);
    EXPECT_EQ(static_cast<int32_t>(map.Houses.size()), CountOfCity(houses, city.ID));
    EXPECT_EQ(static_cast<int32_t>(map.Businesses.size()), CountOfCity(businesses, city.ID));
    EXPECT_EQ(static_cast<int32_t>(map.VehicleSlotCount()), CountOfCity(vehicles, city.ID));
    // Together with the count of house records above, this ties the city's Buildings figure to the
    // number of records.
    EXPECT_EQ(static_cast<int32_t>(map.Houses.size()), city.Buildings);
    CityMapGenerator::Request request{city.ID,
                                      city.Name,
                                      map.Seed,
                                      CountOfCity(houses, city.ID),
                                      CountOfCity(businesses, city.ID),
                                      CountOfCity(vehicles, city.ID)};
    // The request reuses the seed stored in the map, so a file can be reproduced from its own seed
    // and the data's counts. Comparing the JSON text covers every field that ToJson writes.
    EXPECT_EQ(CityMapGenerator::Generate(request).ToJson(), map.ToJson());
  }
  AssetRegistry::Clear();
}

// Passes only for the numbers 1 to count, in any order. With count 3, the ids 1, 3, 2 pass; 1, 2,
// 2 leave two unique ids out of three; 1, 2, 4 end at 4 instead of 3. An empty list skips the end
// checks, since an empty set has no first element to read.
void ExpectIdsOneToN(const std::vector<int32_t>& ids, size_t count) {
  std::set<int32_t> unique(ids.begin(), ids.end());
  EXPECT_EQ(unique.size(), ids.size()) << "an id is used twice";
  EXPECT_EQ(ids.size(), count);
  if (!ids.empty()) {
    EXPECT_EQ(*unique.begin(), 1);
    EXPECT_EQ(*unique.rbegin(), static_cast<int32_t>(count));
  }
}

// Shortest distance from the point to any road edge, taken as a line without width; infinite when
// the map has no edges. The clamp keeps the nearest spot on the edge itself: for an edge from (0,
// 0) to (10, 0) and the point (13, 4), t is 1.3, becomes 1, and the distance to (10, 0) is 5. An
// edge's ends must lie apart, as its squared length is the divisor.
double DistanceToStreet(const CityMap& map, CityMap::Point point) {
  double best = INFINITY;
  for (const auto& edge : map.RoadEdges) {
    // The nodes are used without a null check, which relies on the loader refusing edges that name
    // no node.
    CityMap::Point a = map.FindNode(edge.From)->Position, b = map.FindNode(edge.To)->Position;
    double dx = b.X - a.X, dz = b.Z - a.Z;
    double t = std::clamp(((point.X - a.X) * dx + (point.Z - a.Z) * dz) / (dx * dx + dz * dz), 0.0, 1.0);
    best = std::min(best, std::hypot(a.X + t * dx - point.X, a.Z + t * dz - point.Z));
  }
  return best;
}

TEST(CityMapTest, GeneratedMapsKeepTheirInvariants) {
  struct Case {
    int32_t houses, businesses, vehicles;
  };
  // The counts include none at all, a single house or vehicle alone, and uneven mixes.
  for (Case counts : {Case{0, 0, 0}, Case{1, 0, 0}, Case{0, 0, 1}, Case{6, 6, 6}, Case{5, 2, 9},
                      Case{13, 13, 13}, Case{40, 3, 17}}) {
    SCOPED_TRACE(std::to_string(counts.houses) + "/" + std::to_string(counts.businesses) + "/" +
                 std::to_string(counts.vehicles));
    CityMap generated =
        CityMapGenerator::Generate(Request(counts.houses, counts.businesses, counts.vehicles));
    // Through the loader's checks: connected roads, known exit crossroads, plots on the map.
    CityMap map = CityMap::Read("generated.json", generated.ToJson());
    std::vector<int32_t> houseIds, businessIds, slotIds;
    // One set serves houses, businesses, car parks and the bank, so plots of different kinds may
    // not share a position either. Only identical coordinates count as taken; place must run once
    // for each plot.
    std::set<std::pair<double, double>> taken;
    auto place = [&](CityMap::Point at) {
      EXPECT_TRUE(taken.insert({at.X, at.Z}).second) << "two plots at " << at.X << ", " << at.Z;
      EXPECT_TRUE(map.Camera.Contains(at));
    };
    for (const auto& plot : map.Houses) {
      houseIds.push_back(plot.BuildingId);
      place(plot.Position);
    }
    for (const auto& plot : map.Businesses) {
      businessIds.push_back(plot.BuildingId);
      place(plot.Position);
    }
    for (const auto& plot : map.Houses) {
      // The door is on the plot's street side, on the sidewalk.
      EXPECT_LT(DistanceToStreet(map, plot.Door), DistanceToStreet(map, plot.Position));
      EXPECT_LT(DistanceToStreet(map, plot.Door), 5.0);
    }
    for (const auto& parking : map.Parkings) {
      // The loader accepts two or more exits, while the generator gives exactly two. The assertion
      // also guards the two indexed reads below.
      place(parking.Position);
      // Cars leave onto the street right in front of their car park, then along it.
      ASSERT_EQ(parking.ExitCrossroads.size(), 2u);
      const CityMap::RoadNode* gate = map.FindNode(parking.ExitCrossroads[0]);
      const CityMap::RoadNode* onward = map.FindNode(parking.ExitCrossroads[1]);
      ASSERT_NE(gate, nullptr);
      ASSERT_NE(onward, nullptr);
      EXPECT_LE(std::hypot(gate->Position.X - parking.Position.X, gate->Position.Z - parking.Position.Z),
                CityMapGenerator::kPitch * 0.5);
      // A node that ends an edge projects onto that end, so its distance is zero but for rounding.
      EXPECT_LT(DistanceToStreet(map, gate->Position), 1e-9);
      // An edge is stored once with a From and a To, so both directions have to be tried.
      EXPECT_TRUE(std::any_of(map.RoadEdges.begin(), map.RoadEdges.end(), [&](const CityMap::RoadEdge& e) {
        return (e.From == gate->Id && e.To == onward->Id) || (e.To == gate->Id && e.From == onward->Id);
      }));
      // Slot ids are gathered over all car parks, because they run from 1 to the vehicle count
      // across the whole map and do not restart in each park.
      for (const auto& slot : parking.Slots) slotIds.push_back(slot.BuildingId);
    }
    place(map.Bank.Position);
    ExpectIdsOneToN(houseIds, static_cast<size_t>(counts.houses));
    ExpectIdsOneToN(businessIds, static_cast<size_t>(counts.businesses));
    ExpectIdsOneToN(slotIds, static_cast<size_t>(counts.vehicles));
    // The two tram starts do not depend on the counts: even the map without plots has them.
    EXPECT_EQ(map.TramStarts.size(), 2u);
    EXPECT_EQ(map.LaneOffset, CityMapGenerator::kLaneOffset);
  }
}

// Equal requests must give identical text, so nothing but the request may influence the generator.
// The neighbouring seed has to change the result.
TEST(CityMapTest, TheSeedDecidesTheLayout) {
  const std::string first = CityMapGenerator::Generate(Request(13, 13, 13, 8)).ToJson();
  EXPECT_EQ(CityMapGenerator::Generate(Request(13, 13, 13, 8)).ToJson(), first);
  EXPECT_NE(CityMapGenerator::Generate(Request(13, 13, 13, 9)).ToJson(), first);
}

TEST(CityMapTest, GeneratorRefusesBadRequests) {
  EXPECT_THROW(CityMapGenerator::Generate(Request(-1, 0, 0)), std::invalid_argument);
  EXPECT_THROW(CityMapGenerator::Generate({0, "", 8, 1, 1, 1}), std::invalid_argument);
}

// Each fault of a map file is refused with the file, the record and the field it lies in.
TEST(CityMapTest, LoaderNamesTheFaultyRecordAndField) {
  // The cases below index as far as houses[2], businesses[2] and parkings[1], so these counts
  // cannot shrink without changing them.
  const Json valid = Json::parse(CityMapGenerator::Generate(Request(3, 3, 5)).ToJson());
  // If the undamaged document were refused, every case would show that fault instead of its own.
  ASSERT_EQ(ReadError(valid), "");
  struct Case {
    const char* name;
    std::function<void(Json&)> damage;
    const char* message;
  };
  // Each message holds the path to the faulty record. Once a plot's id has been read it follows
  // the index, as in "houses[2] (buildingId 3)"; a fault in the id itself is located by the index
  // alone. The text is searched for as a part of the error, so some cases leave out the file's
  // name.
  const Case cases[] = {
      {"format", [](Json& d) { d["format"] = 2; },
       "City 0.json: the file: field \"format\" must be 1, not 2"},
      {"missing houses", [](Json& d) { d.erase("houses"); }, "the file: field \"houses\" is missing"},
      {"plot id 0", [](Json& d) { d["houses"][1]["buildingId"] = 0; },
       "the file.houses[1]: field \"buildingId\" must be 1 or more, not 0"},
      {"plot id twice", [](Json& d) { d["businesses"][2]["buildingId"] = 1; },
       "the file.businesses[2]: field \"buildingId\" 1 is used twice"},
      {"slot id twice", [](Json& d) { d["parkings"][1]["slots"][0]["buildingId"] = 2; },
       "the file.parkings[1].slots[0]: field \"buildingId\" 2 is used twice"},
      {"position type", [](Json& d) { d["houses"][2]["position"]["x"] = "left"; },
       "the file.houses[2] (buildingId 3).position: field \"x\""},
      {"plot off the map", [](Json& d) { d["houses"][0]["position"]["x"] = 5000.0; },
       "the file.houses[0] (buildingId 1): field \"position\" lies outside the camera rectangle"},
      {"door missing", [](Json& d) { d["businesses"][0].erase("door"); },
       "the file.businesses[0] (buildingId 1): field \"door\" is missing"},
      {"lane offset", [](Json& d) { d["roads"]["laneOffset"] = 0.0; },
       "the file.roads: field \"laneOffset\" must be greater than 0"},
      {"edge to nowhere", [](Json& d) { d["roads"]["edges"][3]["to"] = 999; },
       "the file.roads.edges[3]: field \"to\" names no road node: 999"},
      {"loop edge", [](Json& d) { d["roads"]["edges"][0]["to"] = d["roads"]["edges"][0]["from"]; },
       "the file.roads.edges[0]: field \"to\" must differ from \"from\""},
      {"node twice", [](Json& d) { d["roads"]["nodes"][1]["id"] = d["roads"]["nodes"][0]["id"]; },
       "the file.roads.nodes[1]: field \"id\" 1 is used twice"},
      {"island",
       [](Json& d) {
         // The id must be one no other node uses, or the duplicate check would have a fault to
         // report as well. With no edge leading to it, the node cannot be reached.
         d["roads"]["nodes"].push_back({{"id", 500}, {"position", {{"x", 0.0}, {"z", 0.0}}}});
       },
       "City 0.json: roads: node 500 cannot be reached from node 1"},
      {"exit crossroad", [](Json& d) { d["parkings"][0]["exitCrossroads"][1] = 999; },
       "the file.parkings[0]: field \"exitCrossroads\" names no road node: 999"},
      {"one exit", [](Json& d) { d["parkings"][0]["exitCrossroads"].erase(1); },
       "the file.parkings[0]: field \"exitCrossroads\" must hold at least two road nodes"},
      {"no exits", [](Json& d) { d["parkings"][0].erase("exitCrossroads"); },
       "the file.parkings[0]: field \"exitCrossroads\" must hold at least two road nodes"},
      {"empty parking", [](Json& d) { d["parkings"][0]["slots"] = Json::array(); },
       "the file.parkings[0]: field \"slots\" must hold at least one slot"},
      {"camera", [](Json& d) { d["camera"]["maxZ"] = d["camera"]["minZ"]; },
       "the file.camera: field \"maxZ\" must be greater than minZ"},
      {"walkable",
       [](Json& d) { d["walkables"][0]["points"].erase(0), d["walkables"][0]["points"].erase(0); },
       "the file.walkables[0]: field \"points\" must hold at least 3 points"},
      {"area id", [](Json& d) { d["grounds"][0]["areaId"] = -1; },
       "the file.grounds[0]: field \"areaId\" must be 0 or more"},
      {"no ground", [](Json& d) { d["grounds"] = Json::array(); },
       "the file: field \"grounds\" must hold at least one area"},
      {"seed", [](Json& d) { d["seed"] = -4; },
       "the file: field \"seed\" must be a whole number of 0 or more"},
      {"bank", [](Json& d) { d["bank"] = 3; }, "the file: field \"bank\" must be an object"},
      {"houses not a list", [](Json& d) { d["houses"] = Json::object(); },
       "field \"houses\" must be an array"},
  };
  for (const Case& test : cases) {
    SCOPED_TRACE(test.name);
    // A copy for each case keeps one damage from adding to the next.
    Json damaged = valid;
    test.damage(damaged);
    // An accepted document gives an empty string, in which the message is not found, so a missing
    // refusal fails here too.
    EXPECT_NE(ReadError(damaged).find(test.message), std::string::npos) << ReadError(damaged);
  }
}

TEST(CityMapTest, LoadReportsUnreadableFiles) {
  // The process id keeps test processes that run at the same time out of each other's folder.
  const auto dir =
      std::filesystem::temp_directory_path() / ("brickvale_citymap_" + std::to_string(::getpid()));
  std::filesystem::create_directories(dir);
  // The temporary stream closes at the end of its statement, so the text is on disk before Load
  // opens the file.
  std::ofstream(dir / "Broken.json") << "{\"format\": 1,";
  // The number is well-formed JSON but too large for a double, so the fault is reported at the
  // field and not as invalid JSON.
  std::ofstream(dir / "Overflowing.json") << "{\"format\": 1, \"camera\": {\"minX\": -1e999}}";
  auto errorOf = [](const std::filesystem::path& file) -> std::string {
    try {
      CityMap::Load(file);
    } catch (const AssetError& error) {
      return error.what();
    }
    return "";
  };
  EXPECT_NE(errorOf(dir / "Broken.json").find("Broken.json: not valid JSON"), std::string::npos);
  EXPECT_NE(errorOf(dir / "Overflowing.json")
                .find("Overflowing.json: the file.camera: field \"minX\" cannot be read: number overflow"),
            std::string::npos)
      << errorOf(dir / "Overflowing.json");
  EXPECT_NE(errorOf(dir / "Missing.json").find("Missing.json: cannot be opened"), std::string::npos);
  // The checks above are EXPECTs, which carry on after a failure, so the folder is removed even
  // then.
  std::filesystem::remove_all(dir);
}

}  // namespace
}  // namespace brickvale
