#pragma once

#include <vector>

#include "platform/Component.h"
#include "platform/Vector3.h"

namespace brickvale {

// Moves its object round a closed loop of points at a steady speed, turned to face where it goes
// (or not: the tram runs both ways without turning). Only the showcase city uses it; the city's
// own traffic and pedestrians follow the road graph and the navigation mesh.
class ShowcaseMover : public platform::Component {
 public:
  std::vector<platform::Vector3> waypoints;
  float speed = 6.0f;  // world units per second of game time
  bool faceTravel = true;
  float startDistance = 0.0f;  // how far along the loop it starts

  // Where on the loop the object is after travelling `distance` from the first point, and which
  // way it is heading there.
  void PointAt(float distance, platform::Vector3& position, platform::Vector3& heading) const;
  float LoopLength() const;

 protected:
  void Start() override;
  void Update() override;

 private:
  void Place();

  float _distance = 0.0f;
};

}  // namespace brickvale
