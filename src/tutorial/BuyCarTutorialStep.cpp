/*
 * Fits the shared pointing step to buying a car and finds its cars among the children of the city
 * view. The hand points at the car with the lowest building id, while the ride follows the first
 * one found driving, which need not be the same car.
 */
#include "tutorial/BuyCarTutorialStep.h"

#include <algorithm>

#include "economy/VehiclesManager.h"
#include "platform/GameObject.h"
#include "platform/TaskWaits.h"
#include "world/city/CityView.h"
#include "world/traffic/VehicleObject.h"

namespace brickvale {

bool BuyCarTutorialStep::AnyCarBought() {
  const VehiclesManager* vehicles = VehiclesManager::Instance;
  return vehicles && std::ranges::any_of(vehicles->Vehicles, [](const auto& record) { return record.Built; });
}

PointingTutorialStep::Script BuyCarTutorialStep::Lines() const {
  return {"Buy " + Sprite(0), 0.0, 15.0f, Sprite(0) + " = " + Sprite(2), MessageInterval};
}

VehicleObject* BuyCarTutorialStep::FirstCar() {
  if (!CityView::Instance) return nullptr;
  VehicleObject* first = nullptr;
  for (VehicleObject* car : CityView::Instance->gameObject().GetComponentsInChildren<VehicleObject>(true)) {
    // On equal ids the car found first stays: with 5, 3 and 3 the second one is returned.
    if (!first || car->BuildingId < first->BuildingId) first = car;
  }
  return first;
}

VehicleObject* BuyCarTutorialStep::FirstDrivingCar() {
  if (!CityView::Instance) return nullptr;
  for (VehicleObject* car : CityView::Instance->gameObject().GetComponentsInChildren<VehicleObject>()) {
    if (car->Driving) return car;
  }
  return nullptr;
}

platform::Transform* BuyCarTutorialStep::Target() {
  VehicleObject* car = FirstCar();
  if (!car) return nullptr;
  // Asking for the target also sets the car's speed, so a call to this method is more than a
  // lookup.
  car->SetBaseSpeed(kTutorialCarSpeed);
  return &car->transform();
}

platform::Task BuyCarTutorialStep::Middle() {
  // The wait also ends when the city goes away; the handle is then empty, and only the timers and
  // the camera release remain.
  co_await platform::WaitUntil([] { return FirstDrivingCar() != nullptr || !CityView::Instance; });
  platform::Handle<VehicleObject> car = FirstDrivingCar();
  co_await platform::WaitForSeconds(kLoveAfterSeconds);
  if (VehicleObject* riding = car.Get()) riding->LoveAnimation();
  co_await platform::WaitForSeconds(kRideSeconds);
  UnlockCamera();
  if (VehicleObject* riding = car.Get()) riding->HappyAnimation();
  co_await platform::WaitForSeconds(kBeforeClosingSeconds);
}

}  // namespace brickvale
