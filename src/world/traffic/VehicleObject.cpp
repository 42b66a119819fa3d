/*
 * Moves one car over the road graph and gives it moods. Update places the car from currentSpeed,
 * alternating straight legs toward the route's next crossroad with Bezier curves across it, while
 * FixedUpdate probes ahead and raises or lowers that speed. Awake must find the set-up complete,
 * or the car neither subscribes, starts its coroutines nor drives. Those coroutines refresh the
 * tint, flag a stuck car through _forceMove and show idle bubbles. Hold-ups and contacts with
 * persons go into timed queues, which turn repeated trouble into a bubble.
 */
#include "world/traffic/VehicleObject.h"

#include <utility>

#include "economy/BuildingTaps.h"
#include "economy/PeopleManager.h"
#include "economy/VehiclesManager.h"
#include "foundation/SpeechBubble.h"
#include "foundation/Sprites.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/RandomStream.h"
#include "platform/Ray.h"
#include "platform/TaskWaits.h"
#include "platform/Time.h"
#include "platform/input/GestureEvents.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Physics.h"
#include "platform/render/Material.h"
#include "platform/render/MeshRenderer.h"
#include "platform/ui/IconSheet.h"
#include "platform/ui/RichText.h"
#include "progression/TutorialProgress.h"
#include "services/audio/SfxManager.h"
#include "world/WorldLayers.h"
#include "world/buildings/InfoCone.h"
#include "world/buildings/MapTap.h"
#include "world/roads/RoadNetwork.h"
#include "world/traffic/BezierMove.h"
#include "world/traffic/TutorialPedestrian.h"
#include "world/traffic/VehicleAnimations.h"

namespace brickvale {

using platform::Vector3;

namespace {

// The car that owns `object`: on it or on one of its parents (colliders may sit on child meshes).
VehicleObject* VehicleOf(platform::GameObject* object) {
  for (; object; object = object->Parent()) {
    if (auto* vehicle = object->GetComponent<VehicleObject>()) return vehicle;
  }
  return nullptr;
}

// Height is left out, so a car riding above or below the crossroad's point still counts as having
// reached it.
float FlatDistance(Vector3 a, Vector3 b) {
  const float dx = a.x - b.x, dz = a.z - b.z;
  return std::sqrt(dx * dx + dz * dz);
}

}  // namespace

VehicleObject::VehicleObject(int32_t buildingId, platform::MeshRenderer* renderer,
                             std::vector<int32_t> exitPoints, platform::GameObject* brakeLights)
    : BuildingId(buildingId), vehicleRenderer(renderer), lights(brakeLights) {
  _route.parkingExitPoints = std::move(exitPoints);
}

// Does more than check: it also finds the speech bubble and keeps it in _quote, which the later
// bubbles rely on. The exits are checked against the streets only if a road network exists by
// then.
std::string VehicleObject::SetupError() {
  const std::string& name = gameObject().name();
  if (BuildingId < 0) return "You have to setup buildingId first on " + name;
  if (!vehicleRenderer) return "You have to setup vehicleRenderer first on " + name;
  // One exit is as unusable as none: the first step reads two.
  if (_route.parkingExitPoints.size() < 2) return "You have to setup parking exit points first on " + name;
  if (RoadNetwork::instance) {
    if (std::string fault =
            VehicleRoute::CheckExitPoints(_route.parkingExitPoints, RoadNetwork::instance->roadSystem);
        !fault.empty()) {
      return "You have to setup parking exit points first on " + name + " (" + fault + ")";
    }
  }
  if (!lights) return "You have to setup lights exit points first on " + name;
  _quote = nullptr;
  for (auto* component : gameObject().GetComponentsInChildren<platform::Component>(true)) {
    if ((_quote = dynamic_cast<SpeechBubble*>(component))) break;
  }
  if (!_quote) return "You have to setup quote first on " + name;
  return {};
}

void VehicleObject::Awake() {
  if (std::string error = SetupError(); !error.empty()) {
    platform::Log::Line("[VehicleObject] " + error);
    return;
  }
  // Set only after every check has passed. Start and Drive both refuse to go on without it, so a
  // badly set-up car stays a still object.
  _configured = true;
  _vehAnims = vehicleRenderer->gameObject().AddComponent<VehicleAnimations>();
  // The car leaves at its full base speed instead of pulling away from rest.
  currentSpeed = BaseSpeed();
  lights->SetActive(false);
}

void VehicleObject::Start() {
  if (!_configured) return;
  _subscriptions.push_back(VehiclesManager::OnVehicleBought.Subscribe([this] { RefreshTint(); }));
  _subscriptions.push_back(VehiclesManager::OnVehicleCapacityWarningON.Subscribe(
      [this] { InfoCone::SetAllUnder(gameObject(), true); }));
  _subscriptions.push_back(VehiclesManager::OnVehicleCapacityWargningOFF.Subscribe(
      [this] { InfoCone::SetAllUnder(gameObject(), false); }));
  _subscriptions.push_back(platform::GestureEvents::Shared().OnTouchStart.Subscribe(
      [this](const platform::Gesture& g) { OnTouchStart(g); }));
  _subscriptions.push_back(platform::GestureEvents::Shared().OnSimpleTap.Subscribe(
      [this](const platform::Gesture& g) { OnTap(g); }));
  StartCoroutine(TintTask());
  StartCoroutine(StuckCheck());
  StartCoroutine(AmbientBubbles());
}

void VehicleObject::OnDestroy() {
  // The callbacks hold a bare this, so the subscriptions must go when the car does.
  _subscriptions.clear();
}

VehicleData* VehicleObject::Vehicle() const {
  return VehiclesManager::Instance ? VehiclesManager::Instance->VehicleByBuildingId(BuildingId) : nullptr;
}

bool VehicleObject::Built() const {
  const VehicleData* vehicle = Vehicle();
  // The lookup may answer with the next vehicle to buy, which stands in no slot yet, so the
  // record's own id has to match as well.
  return vehicle && vehicle->Built && vehicle->BuildingId == BuildingId;
}

void VehicleObject::RefreshTint() {
  if (!vehicleRenderer) return;
  const bool colour = Built() || (VehiclesManager::Instance && VehiclesManager::Instance->CanBuildVehicle());
  vehicleRenderer->material().SetFloat(platform::Material::kGreyscale, colour ? 0.0f : 1.0f);
}

float VehicleObject::BaseSpeed() {
  // Zero or less means not drawn yet. The first call fixes the speed for good, and a later
  // SetBaseSpeed with a value of zero or less causes a new draw.
  if (_baseSpeed <= 0.0f) _baseSpeed = platform::RandomStream::Movers().Range(kMinBaseSpeed, kMaxBaseSpeed);
  return _baseSpeed;
}

bool VehicleObject::StepRoute() {
  if (RoadNetwork::instance && _route.SetNextCross(RoadNetwork::instance->roadSystem)) return true;
  // The graph was checked when the car was made, so this is a map whose streets changed under it.
  platform::Log::Line("[VehicleObject] " + gameObject().name() + " has no road on from crossroad " +
                      std::to_string(_route.CurrentCrossId()));
  Driving = false;
  return false;
}

void VehicleObject::Drive() {
  if (!_configured || Driving) return;
  // Set before the first step because StepRoute clears it when there is no road on. The other way
  // round, a car without a route would be left driving.
  Driving = true;
  StepRoute();
}

// Leaves Driving alone, so a parked car placed here stays parked. The position is set even when
// the route then refuses the two crossroads.
void VehicleObject::SetCarPosition(Vector3 position, int32_t previous, int32_t current) {
  transform().SetPosition(position);
  // A curve under way would pull the car back onto the old crossroad next frame.
  _bezierActive = false;
  _t = 0.0f;
  if (!RoadNetwork::instance || !_route.Teleport(RoadNetwork::instance->roadSystem, previous, current)) {
    platform::Log::Line("[VehicleObject] " + gameObject().name() + " cannot stand between crossroads " +
                        std::to_string(previous) + " and " + std::to_string(current));
    return;
  }
  BezierMove::Face(transform(), _route.DestinationPoint());
}

void VehicleObject::Update() {
  if (!Driving) return;
  Steer(static_cast<float>(platform::Time::deltaTime()));
}

// Advances the car by one frame, along the curve if one is under way and otherwise straight toward
// the destination. The straight leg only shifts the position; the car is faced when a curve ends
// or when it is placed by hand.
void VehicleObject::Steer(float deltaTime) {
  platform::Transform& car = transform();
  if (!_bezierActive &&
      BezierMove::ShouldStartBezierMove(FlatDistance(car.Position(), _route.DestinationPoint()))) {
    StartCurve();
    // StartCurve found no road on and stopped the car, so there is neither a curve nor a new
    // destination to move toward.
    if (!Driving) return;
  }
  if (_bezierActive) {
    // A curve of no length (speed 0 on it would be 0 / 0) ends at once.
    if (_bezierLength > 1e-5f) _t += currentSpeed * deltaTime / _bezierLength;
    // _t runs from 0 to 1 by the share of the curve covered: at speed 5, a frame of 0.02 s on a
    // curve 2 units long adds 0.05, so it takes about 20 frames.
    if (_bezierLength <= 1e-5f || _t >= 1.0f) {
      _bezierActive = false;
      BezierMove::Face(car, _route.DestinationPoint());
      return;
    }
    BezierMove::Move(car, _t, _p0, _p1, _p2);
    return;
  }
  const Vector3 position = car.Position();
  Vector3 toward = _route.DestinationPoint() - position;
  toward.y = 0.0f;
  const float distance = toward.Magnitude();
  const float step = currentSpeed * deltaTime;
  // The last step is cut short to land on the crossroad instead of passing it: at speed 10 and
  // 0.02 s the step is 0.2, so with 0.15 left the car is put on the point. The zero test keeps the
  // division from 0 / 0, and the car keeps its own height.
  car.SetPosition(distance <= step || distance == 0.0f
                      ? Vector3{_route.DestinationPoint().x, position.y, _route.DestinationPoint().z}
                      : position + toward * (step / distance));
}

void VehicleObject::StartCurve() {
  // Must be read before StepRoute, which moves the destination on to the next crossroad. The old
  // one becomes the bend of the curve, and all the points take the car's height so that it stays
  // level.
  Vector3 corner = _route.DestinationPoint();
  const Vector3 start = transform().Position();
  corner.y = start.y;
  if (!StepRoute()) return;
  Vector3 destination = _route.DestinationPoint();
  destination.y = start.y;
  _p2 = start;
  _p1 = corner;
  _p0 = BezierMove::CalculateP0(_p1, _p2, destination);
  _t = 0.0f;
  _bezierActive = true;
  _bezierLength = BezierMove::BezierLength(_p0, _p1, _p2);
}

void VehicleObject::FixedUpdate() {
  if (!Driving) return;
  const double now = platform::Time::time();
  const auto step = static_cast<float>(platform::Time::fixedDeltaTime());
  // A car that StuckCheck found standing still skips the probe and the person check and just
  // accelerates, so cars waiting for one another can get loose. It lasts until a later check sees
  // the car has moved.
  if (_forceMove) {
    Accelerate(now, step);
    return;
  }
  ProbeAhead(now, step);
  // Whoever stands in the way is not driven over.
  if (_personsInside > 0) Brake(now, step);
}

// Looks for a car first, then for the tutorial's customer, and accelerates only if neither holds
// the car up. The ray starts 1 unit above the car's position and ignores triggers, so the zones
// that sense citizens do not count as obstacles.
void VehicleObject::ProbeAhead(double now, float step) {
  const platform::Ray ray{transform().Position() + Vector3{0.0f, kProbeLift, 0.0f}, transform().Forward()};
  for (const auto& hit :
       platform::Physics::RaycastAll(ray, kProbeLength, platform::Physics::LayerBit(WorldLayers::kVehicle),
                                     platform::Physics::Triggers::Ignore)) {
    VehicleObject* ahead = VehicleOf(&hit.collider->gameObject());
    if (!ahead || ahead == this) continue;
    // Within 3.5 units the speed drops at once to that of a slower car ahead. Between 3.5 and the
    // probe's 4 units the car only brakes.
    if (hit.distance < kFollowDistance && currentSpeed > ahead->currentSpeed)
      currentSpeed = ahead->currentSpeed;
    // True only if the car was accelerating until now, so a long wait behind one car counts as a
    // single hold-up and not as one for each physics step.
    if (_accelerating) {
      _accelerating = false;
      StartStopping(*ahead, now);
    }
    Brake(now, step);
    return;
  }
  if (!_tutorialStopping) {
    const bool tutorialRunning = TutorialProgress::instance && !TutorialProgress::instance->Done;
    const bool nobodyInTown = !PeopleManager::Instance || PeopleManager::Instance->People() < 1.0;
    if (nobodyInTown && tutorialRunning) {
      const auto hit = platform::Physics::Raycast(ray, kTutorialProbeLength, platform::Physics::kAllLayers,
                                                  platform::Physics::Triggers::Ignore);
      // The marker is looked for on the parent of the object that was hit, not on that object
      // itself.
      platform::GameObject* parent = hit ? hit->collider->gameObject().Parent() : nullptr;
      if (parent && parent->GetComponent<TutorialPedestrian>()) {
        _tutorialStoppingTime = now;
        _tutorialStopping = true;
        if (_quote->CanShow()) {
          const auto* mad =
              platform::ui::IconSheet::ForName(Sprites::Instance ? Sprites::Instance->MadEmoji : "MadEmoji");
          if (mad)
            _quote->ShowQuote(platform::ui::RichText::EncodeUtf8(std::u32string(1, mad->codepoint)),
                              kMadEmojiSeconds);
          PlayHorn(false);
          if (auto* animations = Animations()) animations->AngryAnimation();
        }
      }
    }
    if (!_tutorialStopping) {
      Accelerate(now, step);
      return;
    }
  }
  // The stop lasts 1.5 s from the sighting. This step still brakes; the next one probes again, and
  // a customer still in the way starts another stop.
  if (now > _tutorialStoppingTime + _tutorialStoppingInverval) _tutorialStopping = false;
  Brake(now, step);
}

void VehicleObject::Accelerate(double now, float step) {
  _accelerating = true;
  if (lights) lights->SetActive(false);
  // Each Brake pushes this time to 0.25 s ahead, so the car gains speed only after the road has
  // been clear that long. The lights go off and _accelerating is set even while it waits.
  if (now < _canAccelerateTime) return;
  currentSpeed = std::min(currentSpeed + step * AcceleratingSpeed, BaseSpeed());
}

void VehicleObject::Brake(double now, float step) {
  _lastStopping = now;
  currentSpeed = std::max(0.0f, currentSpeed - step * StoppingSpeed);
  _canAccelerateTime = now + kAccelerationHold;
  if (lights) lights->SetActive(true);
}

bool VehicleObject::Annoyed(std::deque<double>& queue, double now, double window) {
  queue.push_back(now);
  if (queue.size() < kAnnoyances) return false;
  const double oldest = queue.front();
  queue.pop_front();
  // With a window of 10, events at 0, 2, 4, 6 and 9 give true, as 9 is below 0 + 10. With 0, 3, 6,
  // 9 and 11 the answer is false and the 0 is dropped, but one more at 12 gives true, as 12 is
  // below 3 + 10.
  if (now >= oldest + window) return false;
  queue.clear();
  return true;
}

void VehicleObject::StartStopping(VehicleObject& other, double now) {
  if (!Annoyed(_stoppingQueue, now, MaxTimeForAngry)) return;
  if (ShowBubble(QuoteType::Angry, 1.0f)) {
    if (auto* animations = Animations()) animations->AngryAnimation();
  }
  // The car in front may laugh whether or not this one got its bubble up.
  other.ShowBubble(QuoteType::Laugh, 0.25f);
}

void VehicleObject::OnTriggerEnter(platform::Collider& other) {
  if (other.gameObject().layer() != WorldLayers::kPerson) return;
  // A count and not a flag, since several citizens can be in the trigger at once and the car must
  // wait for the last to leave.
  ++_personsInside;
  PersonEntered(platform::Time::time());
}

void VehicleObject::OnTriggerExit(platform::Collider& other) {
  if (other.gameObject().layer() != WorldLayers::kPerson) return;
  if (_personsInside > 0) --_personsInside;
}

void VehicleObject::PersonEntered(double now) {
  // Noted for every contact, not just the annoying ones, because AmbientBubbles stays quiet for a
  // while after it.
  _lastPersonCollision = now;
  if (!Annoyed(_personCollisionQueue, now, MaxTimeForPersonCollision)) return;
  if (ShowBubble(QuoteType::Worry, 0.75f)) {
    if (auto* animations = Animations()) animations->WorryAnimation();
  }
}

bool VehicleObject::ShowBubble(QuoteType quoteType, float chancesRatio) {
  return _quote && _quote->ShowQuote(quoteType, chancesRatio);
}

void VehicleObject::PlayHorn(bool happy) {
  if (!SfxManager::Instance) return;
  (happy ? SfxManager::Instance->WorldCarHornHappy : SfxManager::Instance->WorldCarHornAngry).Play();
}

VehicleAnimations* VehicleObject::Animations() const {
  return _vehAnims.Get();
}

void VehicleObject::LoveAnimation() {
  if (!ShowBubble(QuoteType::Love, 1.0f)) return;
  if (auto* animations = Animations()) animations->HappyAnimation();
  PlayHorn(true);
}

void VehicleObject::HappyAnimation() {
  if (!ShowBubble(QuoteType::Smile, 1.0f)) return;
  if (auto* animations = Animations()) animations->HappyAnimation();
}

void VehicleObject::OnTouchStart(const platform::Gesture& gesture) {
  if (!Driving || !MapTap::IsFor(gesture, gameObject())) return;
  const float r = platform::RandomStream::Movers().value();
  const bool angry = r < 0.25f;
  // Out of a hundred touches about 25 come out angry, 5 laughing, 60 smiling and 10 loving.
  const QuoteType mood = angry      ? QuoteType::Angry
                         : r < 0.3f ? QuoteType::Laugh
                         : r < 0.9f ? QuoteType::Smile
                                    : QuoteType::Love;
  const bool shown = ShowBubble(mood, 1.0f);
  if (shown) {
    if (auto* animations = Animations()) angry ? animations->AngryAnimation() : animations->HappyAnimation();
    PlayHorn(!angry);
  }
  // A bubble already up swallows the tap: only a car that answered counts.
  if (shown && VehiclesManager::Instance) VehiclesManager::Instance->CarTaps += 1.0;
}

void VehicleObject::OnTap(const platform::Gesture& gesture) {
  // The counterpart of OnTouchStart: a driving car answers the touch, a parked one the tap.
  if (Driving || !MapTap::IsFor(gesture, gameObject())) return;
  BuildingTaps::OnTapped.Raise(BuildingTaps::Kind::Vehicle, BuildingId);
}

platform::Task VehicleObject::TintTask() {
  while (true) {
    RefreshTint();
    // A bought car keeps its colour, so polling ends here. Until then it is needed because what
    // the player can afford changes without a purchase.
    if (Built()) co_return;
    co_await platform::WaitForSeconds(kTintSeconds);
  }
}

platform::Task VehicleObject::StuckCheck() {
  _lastPosition = transform().Position();
  while (true) {
    co_await platform::WaitForSeconds(platform::RandomStream::Movers().Range(0.25f, 0.75f));
    if (!Driving) continue;
    const Vector3 position = transform().Position();
    // Less than 0.05 units since the last check, which was 0.25 to 0.75 s ago, counts as stuck.
    // Even at the lowest base speed of 5 a free car covers 1.25 units in the shortest gap.
    _forceMove = (position - _lastPosition).Magnitude() < kStuckDistance;
    _lastPosition = position;
  }
}

platform::Task VehicleObject::AmbientBubbles() {
  while (true) {
    co_await platform::WaitForSeconds(platform::RandomStream::Movers().Range(15.0f, 30.0f));
    if (!PeopleManager::Instance || PeopleManager::Instance->People() < 1.0) continue;
    const double now = platform::Time::time();
    if (Driving) {
      // A car that braked or met a citizen in the last 10 s shows no idle mood.
      if (now - _lastStopping <= MaxTimeForAngry || now - _lastPersonCollision <= MaxTimeForPersonCollision)
        continue;
      const float r = platform::RandomStream::Movers().value();
      // A laugh or a love rocks the car even when another bubble is up; a smile only with its bubble.
      if (r < 0.2f || r >= 0.9f) {
        ShowBubble(r < 0.2f ? QuoteType::Laugh : QuoteType::Love, 1.0f);
        if (auto* animations = Animations()) animations->HappyAnimation();
      } else if (ShowBubble(QuoteType::Smile, 1.0f)) {
        if (auto* animations = Animations()) animations->HappyAnimation();
      }
    } else if (VehiclesManager::Instance && VehiclesManager::Instance->CanBuildVehicle()) {
      // A parked slot grumbles while the player could afford a vehicle.
      ShowBubble(QuoteType::Angry, 1.0f);
    }
  }
}

}  // namespace brickvale
