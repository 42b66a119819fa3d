#pragma once

#include <cstdint>
#include <string>

#include "world/maps/CityMap.h"

namespace brickvale {

// Lays out a city from a seed: a grid of streets, blocks of four plots each, one civic block with
// the bank and the flag, car parks of four slots, a tram line along the west side. The same request
// gives the same map with any compiler and standard library.
class CityMapGenerator {
 public:
  struct Request {
    int32_t CityId = 0;
    std::string Name;
    uint64_t Seed = 0;
    int32_t Houses = 0;
    int32_t Businesses = 0;
    int32_t Vehicles = 0;
  };

  static constexpr double kPitch = 20.0;      // from one street's middle to the next
  static constexpr double kLaneOffset = 1.0;  // from a street's middle to the middle of a lane
  static constexpr double kPlotOffset = 3.2;  // from a block's centre to a plot's centre, on each axis
  static constexpr int kColumns = 3;          // blocks across; the rows grow with the plots
  static constexpr int kSlotsPerParking = 4;

  // From the streets' outer edge to the name label's foot, across the north-east corner.
  static constexpr double kLabelClearance = 2.0;

  // Throws std::invalid_argument for a negative count or an empty name.
  static CityMap Generate(const Request& request);
  // How the city is framed, from its streets: the camera rig stays over them (so a drag or a flick
  // never takes the town off the screen), and the name stands beyond the north-east corner, where the
  // view, turned 45 degrees, sees it face on at the middle of the screen's width.
  static void FrameCity(CityMap& map);

 private:
  // Gives each car park a gate on the street it fronts (a road node splitting that street) and its
  // exit list: the gate, then the next node to the right, so cars leave keeping to their lane.
  static void AddParkingExits(CityMap& map);
  // The road node at `point` on the street `edge` runs along, made by splitting it unless one stands there.
  static int32_t GateOn(CityMap& map, size_t edge, CityMap::Point point);
};

}  // namespace brickvale
