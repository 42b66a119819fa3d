#pragma once

#include <cstdint>

#include "platform/Component.h"
#include "platform/Handle.h"
#include "platform/Task.h"
#include "platform/Vector3.h"

namespace platform {
class GameObject;
class NavMeshAgent;
}  // namespace platform

namespace brickvale {

class CitizenAnimator;
class Quote;

// The first store's first customer, in the store step of the tutorial: it runs across the street to
// the new store, a shopping cart in its bubble, and goes in. With no citizen in town yet, the cars
// coming along stop for it (it carries the TutorialPedestrian mark), which is the point of the scene.
// It sits inside the store's plot, hidden until the walk starts.
class BuildStoreTutorialPep : public platform::Component {
 public:
  static constexpr const char* RunLoop = "run@loop";
  static constexpr const char* IdleLoop = "idle@loop";
  static constexpr float kRunSpeed = 7.0f;
  static constexpr double kBeforeLockSeconds = 0.5;
  static constexpr float kLockViewSize = 15.0f;
  static constexpr double kAfterLockSeconds = 1.5;
  static constexpr float kCartSeconds = 2.1f;
  // Close enough to the door to step in.
  static constexpr float kStoppingDistance = 0.5f;
  static constexpr float kTurnSeconds = 0.2f;
  static constexpr float kStepInSecondsPerUnit = 0.2f;
  // A walk that never reaches the door (no way over the mesh) still ends.
  static constexpr double kGiveUpSeconds = 8.0;

  platform::Handle<platform::GameObject> _pep;
  platform::Handle<platform::NavMeshAgent> _agent;
  platform::Handle<CitizenAnimator> _anim;
  platform::Handle<Quote> _quote;
  platform::Vector3 _start;
  platform::Vector3 _dest;
  // Where the car the customer meets is put, on the street between the tutorial's two crossroads.
  platform::Vector3 CarStartingPoint;

  // The customer on `plot`'s object, starting at `start`, running to `door` (then in to `inside`);
  // the car meets it from `carStart`.
  static BuildStoreTutorialPep& Build(platform::GameObject& plot, platform::Vector3 start,
                                      platform::Vector3 door, platform::Vector3 inside,
                                      platform::Vector3 carStart);

  // The walk, from showing the figure to it stepping into the store of `businessId` (whose plot
  // gives the point inside): ends when the figure has gone in.
  platform::Task Walk(int32_t businessId);

 protected:
  void Update() override;

 private:
  platform::Vector3 _inside;
  bool _walking = false;
};

}  // namespace brickvale
