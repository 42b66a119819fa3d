#include "world/buildings/VehicleObject.h"

#include "economy/BuildingTaps.h"
#include "economy/VehiclesManager.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/TaskWaits.h"
#include "platform/input/GestureEvents.h"
#include "platform/render/Material.h"
#include "platform/render/MeshRenderer.h"
#include "world/buildings/InfoCone.h"
#include "world/buildings/MapTap.h"

namespace brickvale {

VehicleObject::VehicleObject(int32_t buildingId, platform::MeshRenderer* renderer)
    : BuildingId(buildingId), vehicleRenderer(renderer) {}

void VehicleObject::Awake() {
  if (BuildingId < 0) {
    platform::Log::Line("[VehicleObject] You have to setup buildingId first on " + gameObject().name());
  } else if (!vehicleRenderer) {
    platform::Log::Line("[VehicleObject] You have to setup vehicleRenderer first on " + gameObject().name());
  } else {
    _configured = true;
  }
}

void VehicleObject::Start() {
  if (!_configured) return;
  _subscriptions.push_back(VehiclesManager::OnVehicleBought.Subscribe([this] { RefreshTint(); }));
  _subscriptions.push_back(VehiclesManager::OnVehicleCapacityWarningON.Subscribe(
      [this] { InfoCone::SetAllUnder(gameObject(), true); }));
  _subscriptions.push_back(VehiclesManager::OnVehicleCapacityWargningOFF.Subscribe(
      [this] { InfoCone::SetAllUnder(gameObject(), false); }));
  _subscriptions.push_back(platform::GestureEvents::Shared().OnSimpleTap.Subscribe(
      [this](const platform::Gesture& g) { OnTap(g); }));
  StartCoroutine(TintTask());
}

void VehicleObject::OnDestroy() {
  _subscriptions.clear();
}

VehicleData* VehicleObject::Vehicle() const {
  return VehiclesManager::Instance ? VehiclesManager::Instance->VehicleByBuildingId(BuildingId) : nullptr;
}

bool VehicleObject::Built() const {
  const VehicleData* vehicle = Vehicle();
  return vehicle && vehicle->Built && vehicle->BuildingId == BuildingId;
}

void VehicleObject::RefreshTint() {
  const bool colour = Built() || (VehiclesManager::Instance && VehiclesManager::Instance->CanBuildVehicle());
  vehicleRenderer->material().SetFloat(platform::Material::kGreyscale, colour ? 0.0f : 1.0f);
}

platform::Task VehicleObject::TintTask() {
  while (true) {
    RefreshTint();
    if (Built()) co_return;
    co_await platform::WaitForSeconds(kTintSeconds);
  }
}

// Every car waits parked until the road network sends the bought ones out, so every tap counts.
void VehicleObject::OnTap(const platform::Gesture& gesture) {
  if (!MapTap::IsFor(gesture, gameObject())) return;
  BuildingTaps::OnTapped.Raise(BuildingTaps::Kind::Vehicle, BuildingId);
}

}  // namespace brickvale
