/*
 * Sends a tram back and forth with tweens that each start the next one, and turns a lifted finger
 * into a promotion. Awake puts the tram at its start and works out the time of one way, which
 * Start needs for the first ride. If the tram or a point is missing nothing rides, yet the station
 * still answers fingers.
 */
#include "world/buildings/TramStation.h"

#include "economy/PeopleManager.h"
#include "platform/GameObject.h"
#include "platform/input/GestureEvents.h"
#include "platform/tween/Ease.h"
#include "platform/tween/Tweens.h"
#include "world/buildings/MapTap.h"

namespace brickvale {

TramStation::TramStation(platform::GameObject* tramObject, platform::GameObject* start,
                         platform::GameObject* end, float speed)
    : tram(tramObject), startPoint(start), endPoint(end), tramSpeed(speed) {}

void TramStation::Awake() {
  if (!tram || !startPoint || !endPoint) return;
  tram->transform().SetPosition(startPoint->transform().Position());
  const float distance = (endPoint->transform().Position() - startPoint->transform().Position()).Magnitude();
  // Points 30 units apart at a speed of 5 give 6 seconds; a speed of zero or less gives a duration
  // of 0 instead of a division by it.
  duration = tramSpeed > 0.0f ? distance / tramSpeed : 0.0f;
}

void TramStation::Start() {
  _onTouchUp = platform::GestureEvents::Shared().OnTouchUp.Subscribe(
      [this](const platform::Gesture& gesture) { OnTouchUp(gesture); });
  if (tram && startPoint && endPoint) Ride(true);
}

void TramStation::OnDestroy() {
  _onTouchUp = {};
}

void TramStation::Ride(bool outwards) {
  const platform::GameObject& to = outwards ? *endPoint : *startPoint;
  platform::Tweens::Move(tram->transform(), to.transform().Position(), duration)
      .SetDelay(kRestSeconds)
      .SetEase(platform::Ease::InOutSine)
      .OnComplete([this, outwards] { Ride(!outwards); });
}

// A lift, not a tap: a drag that ends over the station promotes too, as players expect of the stop.
void TramStation::OnTouchUp(const platform::Gesture& gesture) {
  if (gesture.isOverGui || !gesture.pickedObject) return;
  if (!MapTap::IsUnder(*gesture.pickedObject, gameObject())) return;
  if (PeopleManager::Instance) PeopleManager::Instance->Promote();
}

}  // namespace brickvale
