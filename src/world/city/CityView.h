#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "platform/Component.h"
#include "platform/Subscription.h"
#include "world/buildings/BusinessBuilding.h"
#include "world/buildings/HouseBuilding.h"
#include "world/maps/CityMap.h"
#include "world/traffic/ParkingBuilding.h"
#include "world/traffic/VehicleObject.h"

namespace platform {
class Camera;
class GameObject;
}  // namespace platform

namespace brickvale {

// What the player sees of a city: the ground, the streets, the landmarks and one object per plot of
// the city's map, with the camera rig the player drags and pinches. Each plot, car, the bank, the flag
// and the tram station carry the component that shows them and takes their taps. It also tells the
// renderer about the "Shadows" setting.
//
// The objects a scenario's tap-object names, under the "City" root of a city's scene:
//   Houses/Plot N, Businesses/Plot N   a plot (N its plot id); Building or ForSale/CoinSign under it
//   Parkings/Car N                     a car (N its slot id), parked or out driving: the path stays
//                                      the same while it roams the streets
//   Bank, Flag, TramLine/TramStation, TramLine/Tram, CityName
//   Planes/Plane N                     a plane in flight (N counts the planes of this scene from 1)
//   Planes/Plane N/Package             the package it carries; once caught, Packages/Package N
class CityView : public platform::Component {
 public:
  static inline CityView* Instance = nullptr;
  // The ground's physics layer: what a finger drags the view over.
  static constexpr int kGroundLayer = 8;

  // Adds to the camera rig, once the rig and its camera stand, the controller that drags and pinches
  // the view: the city only places its camera, whoever builds the city drives it.
  using RigController = std::function<void(platform::GameObject& rig)>;

  // Gives each car, before it wakes, the speech bubble it shows its moods in: the bubbles are drawn
  // by the interface, which the city cannot see.
  using BubbleMaker = std::function<void(platform::GameObject& car)>;

  CityView(CityMap map, RigController addRigController, BubbleMaker addBubble = {});

  const CityMap& Map() const { return _map; }
  platform::Camera& Camera() const { return *_camera; }
  // Whether that plot shows a building right now (false for an id the map does not hold).
  bool ShowsHouse(int32_t buildingId) const;
  bool ShowsBusiness(int32_t buildingId) const;
  bool ShowsVehicle(int32_t buildingId) const;
  // How many cars stand in their car parks and how many are out on the streets.
  void CountCars(int& parked, int& driving) const;
  // The plot component of that plot id; nullptr for an id the map does not hold.
  HouseBuilding* HousePlot(int32_t buildingId) const;
  BusinessBuilding* BusinessPlot(int32_t buildingId) const;
  const std::vector<BusinessBuilding*>& BusinessPlots() const { return _businesses; }

 protected:
  void Awake() override;
  void Start() override;
  void OnDestroy() override;

 private:
  void BuildStatic();
  // The bank, the flag, the name, the tram and the building effect.
  void BuildLandmarks();
  // The house and business plots and the parked cars, each with the component that runs it.
  void BuildPlots();
  VehicleObject& BuildCar(platform::GameObject& parkings, const CityMap::Parking& parking,
                          const CityMap::ParkingSlot& slot);
  // The spawner of the planes that cross the sky, aimed over the middle of the city.
  void BuildPlanes();
  void BuildCameraRig();
  // The sun casts shadows while the "Shadows" setting is on.
  static void ApplyShadowsSetting();

  CityMap _map;
  RigController _addRigController;
  BubbleMaker _addBubble;
  platform::Camera* _camera = nullptr;
  // Components of this object's own children: they live as long as the view.
  std::vector<HouseBuilding*> _houses;
  std::vector<BusinessBuilding*> _businesses;
  std::vector<VehicleObject*> _vehicles;
  std::vector<ParkingBuilding*> _parkings;
  std::vector<platform::Subscription> _subscriptions;
};

}  // namespace brickvale
