/*
 * Takes a shopping citizen out of a house, along a path to a business and inside. The trip is a
 * chain: a step to the door, navigation started by that step's callback, arrival noticed in
 * FixedUpdate, and a last step in. A panic sets _running, which drops that last step.
 */
#include "world/people/WalkingPersonObject.h"

#include "platform/GameObject.h"
#include "platform/navigation/NavMeshAgent.h"
#include "world/navigation/CityPlaces.h"
#include "world/navigation/NavmeshPathManager.h"
#include "world/people/CitizenAnimator.h"
#include "world/people/PersonPool.h"

namespace brickvale {

void WalkingPersonObject::MoveToBusinessAndSetup(int32_t startHouseID, int32_t destinationBusinessID) {
  Reset();
  _running = false;
  StartHouseId = startHouseID;
  DestinationBusinessId = destinationBusinessID;
  if (_navMeshAgent) _navMeshAgent->SetEnabled(false);
  static const platform::NavMeshPath kNoPath;
  const platform::NavMeshPath& path =
      NavmeshPathManager::Instance
          ? NavmeshPathManager::Instance->GetHouseToBusinessPath(startHouseID, destinationBusinessID)
          : kNoPath;
  const auto door = CityPlaces::HouseDoor(startHouseID);
  if (!door) {
    Hide();
    return;
  }
  if (_anim) _anim->CrossFade(WalkLoop, kCrossFadeSeconds);
  // The callback holds the path by reference until the step ends, so the path must stay alive that
  // long; this is why the empty one is static.
  StepTo(*door, [this, &path] { StartNavigation(path, PersonPool::Dice().Range(kMinSpeed, kMaxSpeed)); });
}

void WalkingPersonObject::FixedUpdate() {
  if (!_moving || !ReachedEnd()) return;
  Arrive();
}

void WalkingPersonObject::Arrive() {
  _moving = false;
  if (_navMeshAgent) _navMeshAgent->SetEnabled(false);
  const auto inside = CityPlaces::BusinessInside(DestinationBusinessId);
  if (_running || !inside) {
    Hide();
    return;
  }
  StepTo(*inside, [this] { Hide(); });
}

void WalkingPersonObject::OnThirdTapAfterSitting() {
  // Each panic triples the speed again.
  _running = true;
  if (_anim) _anim->CrossFade(WalkLoop, kCrossFadeSeconds);
  // A pace of 8 becomes 24, and 72 after a second panic.
  _currentSpeed *= kPanicFactor;
  RestoreSpeed();
}

}  // namespace brickvale
