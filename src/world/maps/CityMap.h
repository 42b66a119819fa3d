#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace brickvale {

// The layout of one city, from its file in assets/scenes/: where the plots, roads and landmarks
// stand. Ground coordinates are X (east) and Z (north) in world units; a rotation is the yaw in
// degrees given to the model, 0 turning its front to -Z and -90 to -X. Building ids are the economy's plot
// ids: 1, 2, ... per kind (0 marks saves from before plots, so it is never a plot).
struct CityMap {
  struct Point {
    double X = 0.0;
    double Z = 0.0;
  };
  // A house or business plot: the building stands at Position facing Rotation; citizens enter at Door.
  struct Plot {
    int32_t BuildingId = 0;
    Point Position;
    double Rotation = 0.0;
    Point Door;
  };
  // One parked car's place; BuildingId is the vehicle's plot id.
  struct ParkingSlot {
    int32_t BuildingId = 0;
    Point Position;
    double Rotation = 0.0;
  };
  // A car park; its cars leave along the road nodes ExitCrossroads, in order: the gate on the
  // street in front, then the way on. At least two.
  struct Parking {
    Point Position;
    double Rotation = 0.0;
    std::vector<int32_t> ExitCrossroads;
    std::vector<ParkingSlot> Slots;
  };
  struct RoadNode {
    int32_t Id = 0;
    Point Position;
  };
  // A two-way street between two nodes; cars keep LaneOffset to the right of its middle line.
  struct RoadEdge {
    int32_t From = 0;
    int32_t To = 0;
  };
  struct Landmark {
    Point Position;
    double Rotation = 0.0;
  };
  // A polygon of the ground (drawn) or of the walkable areas (for the pedestrians), counter-clockwise.
  struct Area {
    int32_t AreaId = 0;
    std::vector<Point> Points;
  };
  struct Rect {
    double MinX = 0.0;
    double MinZ = 0.0;
    double MaxX = 0.0;
    double MaxZ = 0.0;
    bool Contains(Point point) const {
      return point.X >= MinX && point.X <= MaxX && point.Z >= MinZ && point.Z <= MaxZ;
    }
  };

  static constexpr int32_t kFormatVersion = 1;

  int32_t CityId = 0;
  std::string Name;
  uint64_t Seed = 0;
  std::vector<Plot> Houses;
  std::vector<Plot> Businesses;
  std::vector<Parking> Parkings;
  double LaneOffset = 0.0;
  std::vector<RoadNode> RoadNodes;
  std::vector<RoadEdge> RoadEdges;
  std::vector<Landmark> TramStarts;
  Landmark Bank;
  Landmark Flag;
  Landmark NameLabel;
  std::vector<Area> Grounds;
  std::vector<Area> Walkables;
  Rect Camera;

  // The file of a city in the game's assets/scenes/.
  static std::filesystem::path DefaultFile(int32_t cityId);
  // Reads and validates a map file. Throws AssetError naming the file, the record and the field.
  static CityMap Load(const std::filesystem::path& file);
  // Parses and validates the text of a map file; `file` names it in errors.
  static CityMap Read(const std::string& file, std::string_view text);
  // The map file's text, as the generator commits it (indented by 2).
  std::string ToJson() const;

  // How many vehicle slots the parkings hold.
  size_t VehicleSlotCount() const;
  const RoadNode* FindNode(int32_t id) const;
};

}  // namespace brickvale
