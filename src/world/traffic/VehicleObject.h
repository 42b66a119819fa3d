#pragma once

#include <cstdint>
#include <vector>

#include "economy/VehicleData.h"
#include "platform/Component.h"
#include "platform/Handle.h"
#include "platform/Subscription.h"
#include "platform/Task.h"
#include "platform/input/Gesture.h"

namespace platform {
class MeshRenderer;
}

namespace brickvale {

// A vehicle's slot in a car park. Unbought, the car waits there in colour while the player can afford
// the next vehicle and in greyscale when not; bought, it takes its colour for good. A tap on the parked
// car opens the building panel on the slot. Its warning cones follow the vehicles' crowding.
class VehicleObject : public platform::Component {
 public:
  static constexpr double kTintSeconds = 1.0;

  VehicleObject(int32_t buildingId, platform::MeshRenderer* vehicleRenderer);

  int32_t BuildingId = -1;
  platform::Handle<platform::MeshRenderer> vehicleRenderer;

  // The record of this slot, else the next vehicle to buy; nullptr when every vehicle stands elsewhere.
  VehicleData* Vehicle() const;
  bool Built() const;
  // Greyscale 0 when bought or affordable, 1 otherwise.
  void RefreshTint();

 protected:
  void Awake() override;
  void Start() override;
  void OnDestroy() override;

 private:
  void OnTap(const platform::Gesture& gesture);
  platform::Task TintTask();

  bool _configured = false;
  std::vector<platform::Subscription> _subscriptions;
};

}  // namespace brickvale
