#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "platform/Component.h"
#include "platform/Subscription.h"
#include "world/maps/CityMap.h"

namespace platform {
class Camera;
class GameObject;
}  // namespace platform

namespace brickvale {

// What the player sees of a city: the ground, the streets, the landmarks and one object per plot of
// the city's map, with the camera rig the player drags and pinches. A plot shows its building once
// the economy has one built on it, else the empty lot with its coin sign; it changes the frame a
// building is bought or a save is applied. It also tells the renderer about the "Shadows" setting.
class CityView : public platform::Component {
 public:
  static inline CityView* Instance = nullptr;
  // The ground's physics layer: what a finger drags the view over.
  static constexpr int kGroundLayer = 8;

  // Adds to the camera rig, once the rig and its camera stand, the controller that drags and pinches
  // the view: the city only places its camera, whoever builds the city drives it.
  using RigController = std::function<void(platform::GameObject& rig)>;

  CityView(CityMap map, RigController addRigController);

  const CityMap& Map() const { return _map; }
  platform::Camera& Camera() const { return *_camera; }
  // Whether that plot shows a building right now (false for an id the map does not hold).
  bool ShowsHouse(int32_t buildingId) const;
  bool ShowsBusiness(int32_t buildingId) const;
  bool ShowsVehicle(int32_t buildingId) const;

 protected:
  void Awake() override;
  void Start() override;
  void Update() override;
  void OnDestroy() override;

 private:
  struct PlotView {
    int32_t buildingId = 0;
    platform::GameObject* root = nullptr;
    platform::GameObject* building = nullptr;
    platform::GameObject* forSale = nullptr;
    bool built = false;
  };

  void BuildStatic();
  void BuildCameraRig();
  // Shows on each plot what the economy's records say stands there.
  void Refresh();
  // The sun casts shadows while the "Shadows" setting is on.
  static void ApplyShadowsSetting();
  static bool Shows(const std::vector<PlotView>& plots, int32_t buildingId);

  CityMap _map;
  RigController _addRigController;
  platform::Camera* _camera = nullptr;
  std::vector<PlotView> _houses;
  std::vector<PlotView> _businesses;
  std::vector<PlotView> _vehicles;
  std::vector<platform::Subscription> _subscriptions;
};

}  // namespace brickvale
