/*
 * Turns a travelled distance into a place and heading on a closed chain of points. Start sets the
 * distance and places the object at once; Update adds speed times the frame's time and places it
 * again through the same lookup. The running distance is not wrapped: the lookup reduces it to one
 * lap.
 */
#include "support/showcase/ShowcaseMover.h"

#include <cmath>

#include "platform/Quaternion.h"
#include "platform/Time.h"
#include "platform/Transform.h"

namespace brickvale {

using platform::Vector3;

float ShowcaseMover::LoopLength() const {
  float length = 0.0f;
  for (size_t i = 0; i < waypoints.size(); ++i)
    length += (waypoints[(i + 1) % waypoints.size()] - waypoints[i]).Magnitude();
  return length;
}

void ShowcaseMover::PointAt(float distance, Vector3& position, Vector3& heading) const {
  position = waypoints.empty() ? Vector3{} : waypoints.front();
  heading = {0, 0, 1};
  const float loop = LoopLength();
  if (waypoints.size() < 2 || loop <= 0.0f) return;
  // fmod keeps the sign, so on a loop of 20 a distance of -5 stays -5 until the loop is added,
  // giving 15.
  float d = std::fmod(distance, loop);
  if (d < 0.0f) d += loop;
  for (size_t i = 0; i < waypoints.size(); ++i) {
    Vector3 from = waypoints[i], to = waypoints[(i + 1) % waypoints.size()];
    float leg = (to - from).Magnitude();
    // Repeated points make a leg without length, which would divide by zero below.
    if (leg <= 0.0f) continue;
    if (d <= leg) {
      heading = (to - from) / leg;
      position = from + heading * d;
      return;
    }
    d -= leg;
  }
}

void ShowcaseMover::Start() {
  _distance = startDistance;
  Place();
}

void ShowcaseMover::Update() {
  _distance += speed * static_cast<float>(platform::Time::deltaTime());
  Place();
}

void ShowcaseMover::Place() {
  Vector3 position, heading;
  PointAt(_distance, position, heading);
  transform().SetLocalPosition(position);
  if (faceTravel) {
    transform().SetLocalRotation(platform::Quaternion::Euler(0, Vector3::YawDegrees(heading), 0));
  }
}

}  // namespace brickvale
