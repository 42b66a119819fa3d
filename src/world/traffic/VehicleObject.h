#pragma once

#include <cstdint>
#include <deque>
#include <string>
#include <vector>

#include "economy/VehicleData.h"
#include "foundation/QuoteType.h"
#include "platform/Component.h"
#include "platform/Handle.h"
#include "platform/Subscription.h"
#include "platform/Task.h"
#include "platform/Vector3.h"
#include "platform/input/Gesture.h"
#include "platform/physics/TriggerListener.h"
#include "world/roads/VehicleRoute.h"

namespace platform {
class GameObject;
class MeshRenderer;
}  // namespace platform

namespace brickvale {

class SpeechBubble;
class VehicleAnimations;

// A vehicle's slot in a car park and, once bought, the car on the streets. Unbought, it waits in
// colour while the player can afford the next vehicle and in greyscale when not, and a tap opens the
// building panel on the slot. Bought, its car park sends it out along the exit crossroads; it then
// roams the streets for as long as the city is loaded, curving through crossroads, keeping its
// distance from the car ahead, braking for citizens, getting cross when held up too often and
// showing emoji bubbles, some of them when tapped. Its warning cones follow the vehicles' crowding.
//
// The car is the object this sits on (its colliders on WorldLayers::kVehicle, a trigger for the
// citizens in its way); the body (vehicleRenderer) is a child, so a mood can rock it while the car steers.
class VehicleObject : public platform::Component, public platform::TriggerListener {
 public:
  static constexpr double kTintSeconds = 1.0;
  static constexpr float StoppingSpeed = 2.0f;      // braking, units a second a second
  static constexpr float AcceleratingSpeed = 5.0f;  // units a second a second
  static constexpr double MaxTimeForPersonCollision = 10.0;
  static constexpr double MaxTimeForAngry = 10.0;
  static constexpr float kMinBaseSpeed = 5.0f;
  static constexpr float kMaxBaseSpeed = 10.0f;
  static constexpr float kProbeLift = 1.0f;
  static constexpr float kProbeLength = 4.0f;
  static constexpr float kFollowDistance = 3.5f;
  static constexpr float kTutorialProbeLength = 10.0f;
  static constexpr double kAccelerationHold = 0.25;
  static constexpr float kStuckDistance = 0.05f;
  static constexpr size_t kAnnoyances = 5;
  static constexpr float kMadEmojiSeconds = 2.5f;

  VehicleObject(int32_t buildingId, platform::MeshRenderer* renderer, std::vector<int32_t> exitPoints,
                platform::GameObject* brakeLights);

  int32_t BuildingId = -1;
  platform::Handle<platform::MeshRenderer> vehicleRenderer;
  platform::Handle<platform::GameObject> lights;
  bool Driving = false;
  float currentSpeed = 0.0f;

  // The record of this slot, else the next vehicle to buy; nullptr when every vehicle stands elsewhere.
  VehicleData* Vehicle() const;
  bool Built() const;
  // Greyscale 0 when bought or affordable, 1 otherwise.
  void RefreshTint();

  // Leaves the car park: heads for the first exit crossroad.
  void Drive();
  // Puts the car at `position`, between crossroads `previous` and `current`, heading on at random;
  // a curve under way is dropped.
  void SetCarPosition(platform::Vector3 position, int32_t previous, int32_t current);
  void SetBaseSpeed(float speed) { _baseSpeed = speed; }
  // Drawn once from [5, 10] unless set.
  float BaseSpeed();
  void LoveAnimation();
  void HappyAnimation();

  const VehicleRoute& Route() const { return _route; }
  bool BezierActive() const { return _bezierActive; }
  bool ForceMove() const { return _forceMove; }
  bool Configured() const { return _configured; }

 protected:
  void Awake() override;
  void Start() override;
  void Update() override;
  void FixedUpdate() override;
  void OnDestroy() override;
  void OnTriggerEnter(platform::Collider& other) override;
  void OnTriggerExit(platform::Collider& other) override;

 private:
  // The first set-up gap, as the error to log; empty when the car can run.
  std::string SetupError();
  void Steer(float deltaTime);
  void StartCurve();
  bool StepRoute();
  void ProbeAhead(double now, float step);
  void Accelerate(double now, float step);
  void Brake(double now, float step);
  // Notes a hold-up or a contact at `now`: true, with the queue emptied, when it is the fifth within
  // `window` seconds; the queue never keeps more than four.
  static bool Annoyed(std::deque<double>& queue, double now, double window);
  void StartStopping(VehicleObject& other, double now);
  void PersonEntered(double now);
  void OnTouchStart(const platform::Gesture& gesture);
  void OnTap(const platform::Gesture& gesture);
  bool ShowBubble(QuoteType quoteType, float chancesRatio);
  void PlayHorn(bool happy);
  VehicleAnimations* Animations() const;
  platform::Task TintTask();
  platform::Task StuckCheck();
  platform::Task AmbientBubbles();

  VehicleRoute _route;
  float _baseSpeed = -1.0f;
  SpeechBubble* _quote = nullptr;
  platform::Handle<VehicleAnimations> _vehAnims;
  bool _bezierActive = false;
  platform::Vector3 _p0, _p1, _p2;
  float _t = 0.0f;
  float _bezierLength = 0.0f;
  bool _accelerating = false;
  double _canAccelerateTime = 0.0;
  double _lastStopping = 0.0;
  bool _forceMove = false;
  platform::Vector3 _lastPosition;
  double _lastPersonCollision = 0.0;
  int _personsInside = 0;
  std::deque<double> _personCollisionQueue;
  std::deque<double> _stoppingQueue;
  bool _tutorialStopping = false;
  double _tutorialStoppingTime = 0.0;
  double _tutorialStoppingInverval = 1.5;
  bool _configured = false;
  std::vector<platform::Subscription> _subscriptions;
};

}  // namespace brickvale
