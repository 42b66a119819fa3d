/*
 * Runs an arriving citizen from its tram start to its house, or back to the tram if it gives up.
 * MoveToHouseAndSetup starts the trip, FixedUpdate polls for its end, and Arrive uses _returning
 * to tell the two directions apart. Arriving and turning back both lower the running count in
 * PeopleManager, so a trip must pass through only one of them.
 */
#include "world/people/PersonObject.h"

#include <algorithm>
#include <cmath>

#include "economy/HousesManager.h"
#include "economy/PeopleManager.h"
#include "platform/GameObject.h"
#include "platform/Time.h"
#include "platform/navigation/NavMeshAgent.h"
#include "world/navigation/CityPlaces.h"
#include "world/navigation/NavmeshPathManager.h"
#include "world/people/PersonPool.h"

namespace brickvale {
namespace {

const platform::NavMeshPath& StationToHouse(int32_t startId, int32_t houseId) {
  // Static because the function returns a reference, which has to stay valid after the call when
  // there is no path manager.
  static const platform::NavMeshPath kNoPath;
  return NavmeshPathManager::Instance ? NavmeshPathManager::Instance->GetStationToHousePath(startId, houseId)
                                      : kNoPath;
}

}  // namespace

void PersonObject::MoveToHouseAndSetup(int32_t startId, int32_t destinationHouseID) {
  Reset();
  _returning = false;
  DestinationHouseId = destinationHouseID;
  StartNavigation(StationToHouse(startId, destinationHouseID),
                  PersonPool::Dice().Range(kMinSpeed, kMaxSpeed));
}

void PersonObject::FixedUpdate() {
  if (!_moving || !ReachedEnd()) return;
  Arrive();
}

void PersonObject::Arrive() {
  // Cleared first, so the next FixedUpdate does not arrive again and a later tap finds OnItsWay
  // false.
  _moving = false;
  if (_returning) {
    Hide();
    return;
  }
  if (PeopleManager::Instance) PeopleManager::Instance->NewPersonStopMoving();
  if (_navMeshAgent) _navMeshAgent->SetEnabled(false);
  const auto inside = CityPlaces::HouseInside(DestinationHouseId);
  const auto door = CityPlaces::HouseDoor(DestinationHouseId);
  const platform::Vector3 here = transform().Position();
  // Height is left out of the distance. Offsets of 1 and 1 give about 1.41 and the citizen steps
  // in; 2 and 1 give about 2.24 and it vanishes on the spot.
  if (!inside || !door || std::hypot(door->x - here.x, door->z - here.z) > kStepInReach) {
    Hide();
    return;
  }
  StepTo(*inside, [this] {
    transform().SetLocalPosition({});
    Hide();
  });
}

void PersonObject::OnThirdTapAfterSitting() {
  // Only a citizen still on its way can give up: one that has arrived, or is already going back,
  // has been counted and must not cost its house a second resident.
  if (!OnItsWay()) {
    Stagger();
    return;
  }
  if (PeopleManager::Instance) PeopleManager::Instance->NewPersonStopMoving();
  if (HousesManager::Instance) {
    auto& houses = HousesManager::Instance->Houses;
    auto house = std::find_if(houses.begin(), houses.end(),
                              [this](const HouseData& record) { return record.ID == DestinationHouseId; });
    if (house != houses.end()) house->RemoveWhenReturning();
  }
  // From here OnItsWay is false, so further taps only stagger the citizen, and Arrive hides it
  // without lowering the count again.
  _returning = true;
  const auto station = CityPlaces::TramStart(0);
  if (_navMeshAgent && station) _navMeshAgent->SetDestination(*station);
  const float distance = station ? (*station - transform().Position()).Magnitude() : 0.0f;
  // Travel time stretched by the slack, plus the grace: 60 units at a scaled speed of 10 count as
  // 6 seconds before both. The floor of 0.1 avoids dividing by zero, and without a station only
  // the grace remains.
  SetArriveBy(platform::Time::time() +
              distance / std::max(0.1f, _currentSpeed * kAgentSpeedScale) * kArrivalSlack +
              kArrivalGraceSeconds);
}

}  // namespace brickvale
