#pragma once

#include <cstdint>
#include <string>

#include "platform/Component.h"
#include "platform/RandomStream.h"
#include "platform/Task.h"
#include "platform/Vector3.h"

namespace brickvale {

class PlaneObject;

// Sends a plane over the city every 20 to 40 seconds once the tutorial is over, one in nine or so a
// special delivery. Planes start on a circle of StartRadius around Center, 25 above it, and aim at a
// point of the disc of Radius around Center at the same height. Its class-wide news of each plane is
// PlanesInFlight::OnPlaneSpawned, which the interface's arrows follow.
//
// The planes it sends are its children "Plane 1", "Plane 2"... (counted from 1 in each city scene);
// a carried package is the plane's child "Package", a dropped one the city's "Packages/Package N".
class PlaneSpawner : public platform::Component {
 public:
  static constexpr float MIN_INTERVAL = 20.0f;
  static constexpr float MAX_INTERVAL = 40.0f;
  static constexpr float SPECIAL_FREQUENCY = 0.11f;
  static constexpr float Height = 25.0f;
  // The templates a plane is copied from, registered by RegisterTemplates.
  static constexpr const char* kNormalPlaneTemplate = "NormalPlane";
  static constexpr const char* kSpecialPlaneTemplate = "SpecialPlane";

  struct Settings {
    std::string NormalPlane = kNormalPlaneTemplate;
    std::string SpecialPlane = kSpecialPlaneTemplate;
    platform::Vector3 Center;
    float Radius = 0.0f;
    float StartRadius = 0.0f;
  };

  // The planes' random stream: their own, so they never move the draws of the cars (or of the
  // gifts and rewards a replayed seed depends on).
  static platform::RandomStream& Dice();

  // Registers the two plane templates: the plane with its propeller and package, the special one in gold.
  static void RegisterTemplates();

  explicit PlaneSpawner(Settings settings);

  // Sends a plane now, as the timer does; nullptr (logged) when its template is missing.
  PlaneObject* SpawnPlane(bool special);
  // How many planes this spawner has sent.
  int32_t Spawned() const { return _spawned; }
  const Settings& settings() const { return _settings; }

 protected:
  void Awake() override;
  void Start() override;

 private:
  platform::Task SpawnEvery();

  Settings _settings;
  bool _configured = false;
  int32_t _spawned = 0;
};

}  // namespace brickvale
