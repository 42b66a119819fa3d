#include "world/maps/CityMapGenerator.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <stdexcept>
#include <vector>

#include "world/models/RoadModels.h"

namespace brickvale {
namespace {

using Point = CityMap::Point;

// Our own generator, so a seed means the same map everywhere.
class Dice {
 public:
  explicit Dice(uint64_t seed) : _state(seed ^ 0x9E3779B97F4A7C15ULL) {}
  uint32_t Next() {
    _state = _state * 6364136223846793005ULL + 1442695040888963407ULL;
    return static_cast<uint32_t>(_state >> 33);
  }
  int Below(int n) { return static_cast<int>(Next() % static_cast<uint32_t>(n)); }

 private:
  uint64_t _state;
};

enum class Kind { House, Business, Parking };

// The four plots of a block, relative to its centre, each turned to the street it fronts.
struct PlotPlace {
  double dx;
  double dz;
  double yaw;
};
constexpr std::array<PlotPlace, 4> kPlaces{
    {{-CityMapGenerator::kPlotOffset, -CityMapGenerator::kPlotOffset, 0.0},
     {CityMapGenerator::kPlotOffset, -CityMapGenerator::kPlotOffset, 0.0},
     {-CityMapGenerator::kPlotOffset, CityMapGenerator::kPlotOffset, -90.0},
     {CityMapGenerator::kPlotOffset, CityMapGenerator::kPlotOffset, 180.0}}};

constexpr double kDoorDistance = 2.6;  // from a plot's centre to its front edge, where the sidewalk starts
constexpr double kBlockHalf = 7.5;     // half a block's width, to the sidewalk's outer edge

Point Front(double yaw) {
  double radians = yaw * std::numbers::pi / 180.0;
  return {std::round(std::sin(radians)), std::round(-std::cos(radians))};
}

Point Rotated(Point local, double yaw) {
  double radians = yaw * std::numbers::pi / 180.0;
  double c = std::cos(radians), s = std::sin(radians);
  return {local.X * c + local.Z * s, -local.X * s + local.Z * c};
}

// A car's model drives towards +z: parked, it faces the street its car park fronts, ready to leave.
double CarFacing(double plotYaw) {
  const double yaw = 180.0 - plotYaw;
  return yaw > 180.0 ? yaw - 360.0 : yaw;
}

// Millimetres are plenty, and keep the committed files free of binary fractions.
double Snap(double value) {
  return std::round(value * 1000.0) / 1000.0;
}
void Snap(Point& point) {
  point.X = Snap(point.X);
  point.Z = Snap(point.Z);
}

void SnapAll(CityMap& map) {
  for (auto* plots : {&map.Houses, &map.Businesses}) {
    for (auto& plot : *plots) {
      Snap(plot.Position);
      Snap(plot.Door);
    }
  }
  for (auto& parking : map.Parkings) {
    Snap(parking.Position);
    for (auto& slot : parking.Slots) Snap(slot.Position);
  }
  for (auto& node : map.RoadNodes) Snap(node.Position);
  for (auto* landmark : {&map.Bank, &map.Flag, &map.NameLabel}) Snap(landmark->Position);
  for (auto& tram : map.TramStarts) Snap(tram.Position);
  for (auto* areas : {&map.Grounds, &map.Walkables}) {
    for (auto& area : *areas) {
      for (auto& point : area.Points) Snap(point);
    }
  }
}

std::vector<Point> Square(Point centre, double half) {
  return {{centre.X - half, centre.Z - half},
          {centre.X + half, centre.Z - half},
          {centre.X + half, centre.Z + half},
          {centre.X - half, centre.Z + half}};
}

std::vector<Point> Box(double minX, double minZ, double maxX, double maxZ) {
  return {{minX, minZ}, {maxX, minZ}, {maxX, maxZ}, {minX, maxZ}};
}

constexpr double kAsphaltHalf = 2.0;    // half a street's asphalt, where citizens do not walk
constexpr double kFootprintHalf = 2.4;  // half a plot's building; its door stands just outside
// The zebra crossings the streets draw at each end, next to the crossroad (see RoadModels).
constexpr double kZebraFromNode = 2.6;
constexpr double kZebraHalf = 0.6;
// How far a crossing reaches past the asphalt on either side, onto the blocks it joins.
constexpr double kCrossingReach = 3.0;

// The walkable areas after the blocks: each street's asphalt, each plot's footprint, a crossing on
// the zebra at either end of every street, and the tram platform along the line, which the zebras of
// the west street join to the blocks.
void AddWalkables(CityMap& map, double originX, double originZ, double tramX) {
  using Area = CityMap::Area;
  for (const auto& edge : map.RoadEdges) {
    Point a = map.FindNode(edge.From)->Position, b = map.FindNode(edge.To)->Position;
    map.Walkables.push_back(
        Area{CityMap::kRoadArea, Box(std::min(a.X, b.X) - kAsphaltHalf, std::min(a.Z, b.Z) - kAsphaltHalf,
                                     std::max(a.X, b.X) + kAsphaltHalf, std::max(a.Z, b.Z) + kAsphaltHalf)});
  }
  for (const auto& edge : map.RoadEdges) {
    Point a = map.FindNode(edge.From)->Position, b = map.FindNode(edge.To)->Position;
    const bool alongX = std::abs(b.X - a.X) > std::abs(b.Z - a.Z);
    for (const auto& [end, sign] : {std::pair{a, b.X + b.Z > a.X + a.Z ? 1.0 : -1.0},
                                    std::pair{b, b.X + b.Z > a.X + a.Z ? -1.0 : 1.0}}) {
      if (alongX) {
        const double x = end.X + sign * kZebraFromNode;
        map.Walkables.push_back({CityMap::kCrossingArea, Box(x - kZebraHalf, end.Z - kCrossingReach,
                                                             x + kZebraHalf, end.Z + kCrossingReach)});
      } else {
        const double z = end.Z + sign * kZebraFromNode;
        map.Walkables.push_back({CityMap::kCrossingArea, Box(end.X - kCrossingReach, z - kZebraHalf,
                                                             end.X + kCrossingReach, z + kZebraHalf)});
      }
    }
  }
  for (const auto* plots : {&map.Houses, &map.Businesses}) {
    for (const auto& plot : *plots)
      map.Walkables.push_back({CityMap::kBuildingArea, Square(plot.Position, kFootprintHalf)});
  }
  for (const auto& parking : map.Parkings)
    map.Walkables.push_back({CityMap::kBuildingArea, Square(parking.Position, kFootprintHalf)});
  // Citizens step off the tram at either end of the line, so the platform runs past both.
  const double platformEnd = 1.5;
  map.Walkables.push_back({CityMap::kTramArea, Box(tramX - 1.5, originZ - platformEnd, originX - kAsphaltHalf,
                                                   -originZ + platformEnd)});
}

}  // namespace

void CityMapGenerator::FrameCity(CityMap& map) {
  if (map.RoadNodes.empty()) return;
  // The streets' outer edge, sidewalks included.
  const double half = RoadModels::kWidth * 0.5;
  CityMap::Rect streets{INFINITY, INFINITY, -INFINITY, -INFINITY};
  for (const auto& node : map.RoadNodes) {
    streets.MinX = std::min(streets.MinX, node.Position.X - half);
    streets.MinZ = std::min(streets.MinZ, node.Position.Z - half);
    streets.MaxX = std::max(streets.MaxX, node.Position.X + half);
    streets.MaxZ = std::max(streets.MaxZ, node.Position.Z + half);
  }
  for (double* edge : {&streets.MinX, &streets.MinZ, &streets.MaxX, &streets.MaxZ}) *edge = Snap(*edge);
  map.Camera = streets;
  // On the diagonal through the middle, which the view shows as the screen's vertical middle line, as
  // far out as the corner plus the clearance: the word, running across that diagonal, clears the
  // corner along its whole length.
  const double centreX = (streets.MinX + streets.MaxX) * 0.5, centreZ = (streets.MinZ + streets.MaxZ) * 0.5;
  const double out =
      (streets.MaxX - centreX + streets.MaxZ - centreZ) * 0.5 + kLabelClearance * std::numbers::sqrt2 * 0.5;
  // The name faces the camera, which looks at the city turned 45 degrees.
  map.NameLabel = {{centreX + out, centreZ + out}, 45.0};
}

CityMap CityMapGenerator::Generate(const Request& request) {
  if (request.Houses < 0 || request.Businesses < 0 || request.Vehicles < 0) {
    throw std::invalid_argument("city " + std::to_string(request.CityId) + ": plot counts must be 0 or more");
  }
  if (request.Name.empty())
    throw std::invalid_argument("city " + std::to_string(request.CityId) + ": no name");
  Dice dice(request.Seed);
  const int parkings = (request.Vehicles + kSlotsPerParking - 1) / kSlotsPerParking;
  std::vector<Kind> kinds;
  kinds.insert(kinds.end(), static_cast<size_t>(request.Houses), Kind::House);
  kinds.insert(kinds.end(), static_cast<size_t>(request.Businesses), Kind::Business);
  kinds.insert(kinds.end(), static_cast<size_t>(parkings), Kind::Parking);
  for (size_t i = kinds.size(); i > 1; --i)
    std::swap(kinds[i - 1], kinds[static_cast<size_t>(dice.Below(static_cast<int>(i)))]);

  const int plotBlocks = static_cast<int>((kinds.size() + kPlaces.size() - 1) / kPlaces.size());
  const int rows = (plotBlocks + 1 + kColumns - 1) / kColumns;
  const int blocks = rows * kColumns;
  // The civic block sits in the middle rows, where the camera opens.
  const int civic = (rows / 2) * kColumns + dice.Below(kColumns);

  CityMap map;
  map.CityId = request.CityId;
  map.Name = request.Name;
  map.Seed = request.Seed;
  map.LaneOffset = kLaneOffset;
  const double originX = -kColumns * kPitch * 0.5;
  const double originZ = -rows * kPitch * 0.5;
  auto nodeId = [&](int column, int row) { return row * (kColumns + 1) + column + 1; };
  for (int row = 0; row <= rows; ++row) {
    for (int column = 0; column <= kColumns; ++column) {
      map.RoadNodes.push_back({nodeId(column, row), {originX + column * kPitch, originZ + row * kPitch}});
      if (column > 0) map.RoadEdges.push_back({nodeId(column - 1, row), nodeId(column, row)});
      if (row > 0) map.RoadEdges.push_back({nodeId(column, row - 1), nodeId(column, row)});
    }
  }

  size_t next = 0;
  int32_t vehicleId = 1;
  for (int block = 0; block < blocks; ++block) {
    Point centre{originX + (block % kColumns + 0.5) * kPitch, originZ + (block / kColumns + 0.5) * kPitch};
    map.Walkables.push_back({CityMap::kBlockArea, Square(centre, kBlockHalf)});
    if (block == civic) {
      map.Bank = {{centre.X, centre.Z - 1.8}, 0.0};
      map.Flag = {{centre.X - 4.8, centre.Z + 4.6}, -30.0};
      continue;
    }
    for (const PlotPlace& place : kPlaces) {
      if (next == kinds.size()) break;
      Point position{centre.X + place.dx, centre.Z + place.dz};
      Point front = Front(place.yaw);
      Point door{position.X + front.X * kDoorDistance, position.Z + front.Z * kDoorDistance};
      switch (kinds[next++]) {
        case Kind::House:
          map.Houses.push_back({static_cast<int32_t>(map.Houses.size()) + 1, position, place.yaw, door});
          break;
        case Kind::Business:
          map.Businesses.push_back(
              {static_cast<int32_t>(map.Businesses.size()) + 1, position, place.yaw, door});
          break;
        case Kind::Parking: {
          CityMap::Parking parking{position, place.yaw, {}, {}};
          for (int slot = 0; slot < kSlotsPerParking && vehicleId <= request.Vehicles; ++slot) {
            Point local{slot % 2 == 0 ? -1.1 : 1.1, slot < 2 ? -1.0 : 1.0};
            Point offset = Rotated(local, place.yaw);
            parking.Slots.push_back(
                {vehicleId++, {position.X + offset.X, position.Z + offset.Z}, CarFacing(place.yaw)});
          }
          map.Parkings.push_back(std::move(parking));
          break;
        }
      }
    }
  }

  // The tram runs north and south past the west edge and starts from both ends.
  const double tramX = originX - 7.0;
  map.TramStarts = {{{tramX, originZ}, 180.0}, {{tramX, -originZ}, 0.0}};
  AddWalkables(map, originX, originZ, tramX);
  FrameCity(map);
  // The grass reaches past the edges of the widest view, wherever over the streets the rig stands.
  const double groundMargin = 140.0;
  map.Grounds.push_back({0, Square({0.0, 0.0}, std::max(-originX, -originZ) + groundMargin)});
  AddParkingExits(map);
  SnapAll(map);
  return map;
}

void CityMapGenerator::AddParkingExits(CityMap& map) {
  struct Gate {
    size_t parking;
    int32_t node;
    Point right;
  };
  std::vector<Gate> gates;
  for (size_t p = 0; p < map.Parkings.size(); ++p) {
    const CityMap::Parking& parking = map.Parkings[p];
    const Point front = Front(parking.Rotation);
    // The nearest street ahead that runs across the car park's front.
    size_t best = map.RoadEdges.size();
    double bestAhead = INFINITY;
    Point at;
    for (size_t e = 0; e < map.RoadEdges.size(); ++e) {
      const Point a = map.FindNode(map.RoadEdges[e].From)->Position;
      const Point b = map.FindNode(map.RoadEdges[e].To)->Position;
      const double length = std::hypot(b.X - a.X, b.Z - a.Z);
      const Point along{(b.X - a.X) / length, (b.Z - a.Z) / length};
      if (std::abs(along.X * front.X + along.Z * front.Z) > 1e-9) continue;
      const double ahead = (a.X - parking.Position.X) * front.X + (a.Z - parking.Position.Z) * front.Z;
      const double side = (parking.Position.X - a.X) * along.X + (parking.Position.Z - a.Z) * along.Z;
      // The ends count: a gate across the street may already stand there.
      if (ahead <= 0.0 || side < -1e-9 || side > length + 1e-9 || ahead >= bestAhead) continue;
      best = e;
      bestAhead = ahead;
      at = {a.X + along.X * side, a.Z + along.Z * side};
    }
    if (best == map.RoadEdges.size()) throw std::logic_error("a car park fronts no street");
    gates.push_back({p, GateOn(map, best, at), {front.Z, -front.X}});
  }
  // Once every street is split, so a gate's neighbour is the next node along, gate or corner.
  for (const Gate& gate : gates) {
    const Point from = map.FindNode(gate.node)->Position;
    for (const CityMap::RoadEdge& edge : map.RoadEdges) {
      if (edge.From != gate.node && edge.To != gate.node) continue;
      const int32_t other = edge.From == gate.node ? edge.To : edge.From;
      const Point to = map.FindNode(other)->Position;
      if ((to.X - from.X) * gate.right.X + (to.Z - from.Z) * gate.right.Z > 0.0) {
        map.Parkings[gate.parking].ExitCrossroads = {gate.node, other};
        break;
      }
    }
  }
}

int32_t CityMapGenerator::GateOn(CityMap& map, size_t edge, Point point) {
  for (const auto& node : map.RoadNodes) {
    if (std::hypot(node.Position.X - point.X, node.Position.Z - point.Z) < 1e-6) return node.Id;
  }
  int32_t id = 0;
  for (const auto& node : map.RoadNodes) id = std::max(id, node.Id);
  ++id;
  map.RoadNodes.push_back({id, point});
  const CityMap::RoadEdge split = map.RoadEdges[edge];
  map.RoadEdges[edge] = {split.From, id};
  map.RoadEdges.insert(map.RoadEdges.begin() + static_cast<std::ptrdiff_t>(edge) + 1, {id, split.To});
  return id;
}

}  // namespace brickvale
