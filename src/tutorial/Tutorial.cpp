/*
 * Decides whether this game gets a tutorial and, if so, plays its steps one after another. Start()
 * launches Run(), which waits for the game to be up, creates the steps, prepares the store
 * customer's scene and then starts two coroutines. Sequence() plays the steps not yet met, while
 * Watch() looks each frame for a skip or a changed city manager and stops the sequence on either.
 * Both end in Finish(), which raises Done and shows the interface again. Watch() reads _city and
 * _sequence, so both are set before it starts.
 */
#include "tutorial/Tutorial.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <limits>
#include <string>

#include "economy/CityManager.h"
#include "economy/GameManager.h"
#include "platform/Log.h"
#include "platform/TaskWaits.h"
#include "platform/Time.h"
#include "platform/tween/Tweens.h"
#include "progression/PrestidgeManager.h"
#include "tutorial/BuildAnotherHouseTutorialStep.h"
#include "tutorial/BuildHouseTutorialStep.h"
#include "tutorial/BuildStoreTutorialPep.h"
#include "tutorial/BuildStoreTutorialStep.h"
#include "tutorial/BuyCarTutorialStep.h"
#include "tutorial/FollowHand.h"
#include "tutorial/HelloTutorialStep.h"
#include "tutorial/MissionsTutorialStep.h"
#include "tutorial/PromoteTutorialStep.h"
#include "tutorial/WorldHand.h"
#include "ui/hud/GUIManager.h"
#include "ui/messages/MessageSystem.h"
#include "world/buildings/BusinessBuilding.h"
#include "world/city/CityView.h"

namespace brickvale {

namespace {

// The customer of the store step starts across the street from the door, this far past the middle
// of the street, and its car comes along that street from this far before the crossing.
constexpr float kCustomerBeyondStreet = 2.6f;
constexpr float kCarLeadDistance = 12.0f;
constexpr float kCarLeadMinimum = 2.0f;

// Lays a map point on the ground plane at height 0, so the street distances below ignore height.
platform::Vector3 Ground(const CityMap::Point& point) {
  return {static_cast<float>(point.X), 0.0f, static_cast<float>(point.Z)};
}

}  // namespace

void Tutorial::Awake() {
  Instance = this;
  TutorialPanels::instance = this;
  TutorialProgress::instance = this;
}

void Tutorial::OnDestroy() {
  _handBob.Kill();
  // Each pointer is cleared only if it still names this object, so a newer Tutorial that has
  // already registered itself keeps its place.
  if (Instance == this) Instance = nullptr;
  if (TutorialPanels::instance == this) TutorialPanels::instance = nullptr;
  if (TutorialProgress::instance == this) TutorialProgress::instance = nullptr;
}

void Tutorial::Start() {
  HideHand();
  StartCoroutine(Run());
}

bool Tutorial::Wanted() {
  const CityManager* cities = CityManager::instance;
  const PrestidgeManager* prestige = PrestidgeManager::instance;
  // A missing manager or city also gives false, which is why Run() waits before it asks.
  return cities && cities->CurrentCity && prestige && cities->CurrentCityID() == 0 &&
         prestige->Prestiges == 0;
}

platform::Task Tutorial::Run() {
  co_await platform::WaitUntil([] { return GameManager::instance != nullptr; });
  co_await platform::NextFrame{};
  // Only a first run's first city has a tutorial.
  if (Skipped || !Wanted()) {
    // Finish() is not needed here, since no step has hidden anything yet. _secondsTaken stays at
    // -1, which marks a tutorial that was not played through.
    Done = true;
    co_return;
  }
  CreateSteps();
  PrepareCity();
  _city = CityManager::instance;
  _startedAt = platform::Time::time();
  _sequence = StartCoroutine(Sequence());
  StartCoroutine(Watch());
}

void Tutorial::CreateSteps() {
  platform::GameObject& object = gameObject();
  // The order of this list is the order of play.
  _tutorialSteps = {&object.AddComponent<HelloTutorialStep>(),
                    &object.AddComponent<BuyCarTutorialStep>(),
                    &object.AddComponent<BuildStoreTutorialStep>(),
                    &object.AddComponent<BuildHouseTutorialStep>(),
                    &object.AddComponent<PromoteTutorialStep>(),
                    &object.AddComponent<MissionsTutorialStep>(),
                    &object.AddComponent<BuildAnotherHouseTutorialStep>()};
}

platform::Task Tutorial::Sequence() {
  co_await platform::NextFrame{};
  for (TutorialStepBase* step : _tutorialSteps) {
    // Runs over all the steps before the first one plays, so pieces that belong to later steps are
    // hidden from the beginning. A step already met is left out, and its pieces stay visible.
    if (!step->IsMet()) step->PrePrepare();
  }
  for (TutorialStepBase* step : _tutorialSteps) {
    // Asked again at each turn, because the player may meet a later step while an earlier one is
    // playing. Such a step is passed over entirely, and Finish() brings back what it hid.
    if (step->IsMet()) continue;
    _current = step;
    platform::Log::Line("[Tutorial] " + std::string(step->Name()));
    // A script that fails is logged and left: the player can still meet the step, and the
    // tutorial goes on to show what it has hidden.
    try {
      co_await step->PrepareCoroutine();
    } catch (const std::exception& error) {
      platform::Log::Line("[Tutorial] " + std::string(step->Name()) + " preparation failed: " + error.what());
    }
    // Returns at once if the player met the condition during the preparation. It is also reached
    // after a failed preparation.
    co_await platform::WaitUntil([step] { return step->IsMet(); });
    try {
      co_await step->EndCoroutine();
    } catch (const std::exception& error) {
      platform::Log::Line("[Tutorial] " + std::string(step->Name()) + " ending failed: " + error.what());
    }
  }
  _current = nullptr;
  // Set before Finish() raises Done, so code that sees Done after a full run also finds the time.
  _secondsTaken = platform::Time::time() - _startedAt;
  platform::Log::Line("[Tutorial] Done after " + std::to_string(_secondsTaken) + " s");
  Finish();
}

platform::Task Tutorial::Watch() {
  while (!Done) {
    // _city is only compared, never dereferenced, so it may point at a manager that no longer
    // exists. A null instance counts as a change too.
    if (Skipped || CityManager::instance != _city) {
      // The sequence is stopped before the card is hidden; otherwise its wait for that card to go
      // could end and lead on to the next one.
      StopCoroutine(_sequence);
      _current = nullptr;
      if (MessageSystem::Instance) MessageSystem::Instance->HideMessage();
      Finish();
      co_return;
    }
    co_await platform::NextFrame{};
  }
}

void Tutorial::Finish() {
  Done = true;
  HideHand();
  if (GUIManager::Instance) {
    // This hand belongs to the GUI manager, and HideHand() does not reach it.
    if (FollowHand* hand = FollowHand::Of(GUIManager::Instance->FollowHand.Get())) hand->HideHand();
  }
  // Shown whether or not a step has already revealed them, which covers steps that were cut short,
  // failed or passed over.
  for (platform::GameObject* piece : {TopHud.Get(), PromoteButton.Get(), MissionIcon.Get()}) {
    if (piece) piece->SetActive(true);
  }
}

void Tutorial::PrepareCity() {
  // Works outward from the store's door: find the nearest point on a road, place the customer
  // beyond it and the car before it, then build the scene on the plot. A plot that already carries
  // the scene is left as it is, so a second one is not added.
  BusinessBuilding* plot = BuildStoreTutorialStep::FirstStorePlot();
  if (!plot || !CityView::Instance || plot->gameObject().GetComponentInChildren<BuildStoreTutorialPep>(true))
    return;
  const platform::GameObject* door = plot->personDestinationPoint.Get();
  const platform::GameObject* inside = plot->personDestinationPoint2.Get();
  if (!door || !inside) return;
  const CityMap& map = CityView::Instance->Map();
  const platform::Vector3 at = door->transform().Position();
  // The street in front of the door: the road edge nearest to it.
  float best = std::numeric_limits<float>::max();
  platform::Vector3 crossing, from, to;
  for (const CityMap::RoadEdge& edge : map.RoadEdges) {
    const CityMap::RoadNode* a = map.FindNode(edge.From);
    const CityMap::RoadNode* b = map.FindNode(edge.To);
    if (!a || !b) continue;
    const platform::Vector3 pa = Ground(a->Position), pb = Ground(b->Position);
    const platform::Vector3 along = pb - pa;
    const float length2 = along.SqrMagnitude();
    // An edge whose ends coincide has no direction, and the projection below would divide by zero.
    if (length2 <= 0.0f) continue;
    const platform::Vector3 flat{at.x, 0.0f, at.z};
    // The door's projection onto the edge: 0 at a, 1 at b, clamped so that the foot stays between
    // the ends. For an edge from x 0 to x 20 and a door at x 15, z 4, this is 15 * 20 / 400 =
    // 0.75, the foot is at x 15 and the distance is 4.
    const float t = std::clamp(((flat - pa).x * along.x + (flat - pa).z * along.z) / length2, 0.0f, 1.0f);
    const platform::Vector3 foot = pa + along * t;
    const float distance = (flat - foot).Magnitude();
    // On equal distances the edge listed first is kept.
    if (distance >= best) continue;
    best = distance;
    crossing = foot;
    // The car comes from the farther end, so it has the street before the crossing to brake on.
    const bool fromA = t >= 0.5f;
    // In the example above t is 0.75, so the car starts from From and has 15 of the 20 units
    // before the crossing.
    CarStartPathNode = fromA ? edge.From : edge.To;
    CarDestinationPathNode = fromA ? edge.To : edge.From;
    from = fromA ? pa : pb;
    to = fromA ? pb : pa;
  }
  // Still at its starting value, so no edge was usable; both path nodes keep their -1.
  if (best == std::numeric_limits<float>::max()) {
    platform::Log::Line("[Tutorial] The first store has no street in front of it: its customer stays home");
    return;
  }
  const platform::Vector3 across = platform::Vector3{crossing.x - at.x, 0.0f, crossing.z - at.z};
  const float acrossLength = across.Magnitude();
  // Unit direction from the door to the street. A door lying on the road itself gives a zero
  // vector, and the customer then starts at the crossing.
  const platform::Vector3 away = acrossLength > 1e-3f ? across / acrossLength : platform::Vector3{};
  const platform::Vector3 start = crossing + away * kCustomerBeyondStreet;
  // The ends differ because edges of zero length were skipped, so the division is defined.
  const platform::Vector3 heading = (to - from) / (to - from).Magnitude();
  // At most 12 units, and no more than the street offers, but at least 2: with 15 units available
  // the lead is 12, with 7 it is 7, and with 1.5 it is 2, slightly behind the end of the road.
  const float lead = std::max(kCarLeadMinimum, std::min(kCarLeadDistance, (crossing - from).Magnitude()));
  // The heading turned a quarter to its right: driving towards +z gives +x, driving towards +x
  // gives -z. The car is moved that way by LaneOffset, off the middle of the road.
  const platform::Vector3 right{heading.z, 0.0f, -heading.x};
  const platform::Vector3 carStart = crossing - heading * lead + right * static_cast<float>(map.LaneOffset);
  BuildStoreTutorialPep::Build(plot->gameObject(), start, at, inside->transform().Position(), carStart);
}

void Tutorial::ShowWorldHand(platform::Vector3 position) {
  WorldHand* hand = HandWorldImage.Get();
  if (!hand) return;
  // For a target on the ground the fingertip moves between heights 5 and 6: kHandAbove is added
  // here once, and the bob adds 0 to 1 through height.
  hand->point = {position.x, position.y + kHandAbove, position.z};
  hand->height = 0.0f;
  // The hand can be moved to a new target while still bobbing; without this, two tweens would
  // write the same height.
  _handBob.Kill();
  // The tween repeats without end, so its callback holds a handle and looks the hand up each time
  // in case it has been destroyed.
  platform::Handle<WorldHand> bobbing = hand;
  _handBob = platform::Tweens::Float(
                 0.0f, kHandBob, kHandBobSeconds,
                 [bobbing](float height) {
                   if (WorldHand* at = bobbing.Get()) at->height = height;
                 },
                 hand->gameObject())
                 .SetEase(platform::Ease::InOutSine)
                 .SetLoops(-1, platform::LoopType::Yoyo);
  hand->gameObject().SetActive(true);
}

void Tutorial::HideHand() {
  if (WorldHand* hand = HandWorldImage.Get()) hand->gameObject().SetActive(false);
  if (platform::GameObject* hand = PromoteHand1.Get()) hand->SetActive(false);
  if (platform::GameObject* hand = PromoteHand2.Get()) hand->SetActive(false);
  _handBob.Kill();
}

}  // namespace brickvale
