#pragma once

#include "platform/Component.h"
#include "platform/Handle.h"
#include "platform/Subscription.h"
#include "platform/input/Gesture.h"

namespace platform {
class GameObject;
}

namespace brickvale {

// The tram stop. Its tram shuttles between two points for ever, resting at each end; a finger lifted
// over the station brings a new citizen to town (the promote action).
class TramStation : public platform::Component {
 public:
  static constexpr float kRestSeconds = 2.0f;

  TramStation(platform::GameObject* tram, platform::GameObject* startPoint, platform::GameObject* endPoint,
              float tramSpeed);

  platform::Handle<platform::GameObject> tram;
  platform::Handle<platform::GameObject> startPoint;
  platform::Handle<platform::GameObject> endPoint;
  float tramSpeed = 1.0f;  // world units per second
  // Seconds of one way, from the points and the speed, at creation.
  float duration = 0.0f;

 protected:
  void Awake() override;
  void Start() override;
  void OnDestroy() override;

 private:
  void Ride(bool outwards);
  void OnTouchUp(const platform::Gesture& gesture);

  platform::Subscription _onTouchUp;
};

}  // namespace brickvale
