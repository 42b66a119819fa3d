#pragma once

#include <cstdint>
#include <vector>

#include "platform/Component.h"
#include "platform/GameObject.h"
#include "platform/Handle.h"
#include "platform/Task.h"
#include "platform/Vector3.h"
#include "platform/tween/Tween.h"
#include "progression/TutorialPanels.h"
#include "progression/TutorialProgress.h"

namespace brickvale {

class TutorialStepBase;
class WorldHand;

// The tutorial of the first play: in a first run's first city it walks a new player through the
// steps below, in order, passing over every step the saved economy already meets, and waits for the
// player in between. Nothing of its progress is saved: a restarted game resumes at the first step
// that is not met. It lives on the interface, which outlives the city scenes, so every manager it
// reads is looked up afresh when used.
class Tutorial : public platform::Component, public TutorialPanels, public TutorialProgress {
 public:
  static inline Tutorial* Instance = nullptr;
  // World units between the point a world hand is shown for and its fingertip, and of its bob.
  static constexpr float kHandAbove = 5.0f;
  static constexpr float kHandBob = 1.0f;
  static constexpr float kHandBobSeconds = 1.0f;

  // A run that plays something else (a test, a scenario) sets this: every tutorial of the run ends
  // as it starts, and one under way ends at once, showing what it had hidden.
  static inline bool Skipped = false;

  // A pointing hand over objects of the world (a WorldHand on it), and the hands pointing at the
  // promote control; each may be absent.
  platform::Handle<WorldHand> HandWorldImage;
  platform::Handle<platform::GameObject> PromoteHand1;
  platform::Handle<platform::GameObject> PromoteHand2;
  // The interface pieces the steps hide and reveal or point at; each may be absent.
  platform::Handle<platform::GameObject> PromoteButton;
  platform::Handle<platform::GameObject> TopHud;
  platform::Handle<platform::GameObject> MissionIcon;
  platform::Handle<platform::GameObject> Notifications;
  // The road the car of the store step's customer scene is put on: from this crossroad to the next,
  // past the first store's door. Chosen from the map when the city loads; -1 without a road.
  int32_t CarStartPathNode = -1;
  int32_t CarDestinationPathNode = -1;

  // Shows the world hand kHandAbove over `position`, bobbing up by kHandBob and back for ever.
  void ShowWorldHand(platform::Vector3 position);
  // Hides every hand and stops the world hand's bob.
  void HideHand();

  // The step under way (its preparation, the wait for the player or its ending); null before the
  // sequence has started and once it is over.
  const TutorialStepBase* CurrentStep() const { return _current; }
  // Game seconds from the start of the sequence to its end; negative until it has ended (and when
  // the tutorial was skipped).
  double SecondsTaken() const { return _secondsTaken; }
  const std::vector<TutorialStepBase*>& Steps() const { return _tutorialSteps; }

 protected:
  void Awake() override;
  void Start() override;
  void OnDestroy() override;

 private:
  platform::Task Run();
  platform::Task Sequence();
  // Ends the tutorial early: a skip, or the first city's scene gone while the sequence ran.
  platform::Task Watch();
  void CreateSteps();
  // What the steps need of the city that has just loaded: the customer on the first store's plot
  // and the road its car comes along.
  void PrepareCity();
  // Done, with every hand hidden and every piece of the interface the steps hid shown again.
  void Finish();
  // Whether the tutorial is for this game: the first city of a run before any prestige.
  static bool Wanted();

  platform::Tween _handBob;
  std::vector<TutorialStepBase*> _tutorialSteps;
  const TutorialStepBase* _current = nullptr;
  platform::TaskHandle _sequence;
  // The city manager the sequence started with: another one means another city scene.
  const void* _city = nullptr;
  double _startedAt = 0.0;
  double _secondsTaken = -1.0;
};

}  // namespace brickvale
