#pragma once

#include <vector>

#include "platform/Component.h"
#include "platform/Handle.h"
#include "platform/Task.h"
#include "world/traffic/VehicleObject.h"

namespace brickvale {

// A car park that sends its bought cars out onto the streets, one after another, a few seconds
// apart. Nothing comes back: every time the city loads, the bought cars leave again.
class ParkingBuilding : public platform::Component {
 public:
  // The cars of its slots, in slot order.
  explicit ParkingBuilding(std::vector<VehicleObject*> vehicleObjects);

  // How many of its cars are out driving, and how many still parked.
  int DrivingCount() const;
  int ParkedCount() const;

 protected:
  void Start() override;

 private:
  platform::Task Dispatch();

  std::vector<platform::Handle<VehicleObject>> _vehicleObjects;
};

}  // namespace brickvale
