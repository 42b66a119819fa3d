#pragma once

#include "platform/Component.h"
#include "platform/GameObject.h"
#include "platform/Handle.h"
#include "platform/Task.h"
#include "platform/Vector3.h"
#include "platform/tween/Tween.h"
#include "progression/TutorialPanels.h"
#include "progression/TutorialProgress.h"

namespace brickvale {

class WorldHand;

// The tutorial of the first play. Its steps come with their own issue; until then it carries the
// reference the research reminder waits on (the mission panel, absent until the panels exist), the
// hands that point the player at things, and runs the sequence's frame with no step in it, so
// everything that waits for the tutorial to be over sees it end as it starts.
class Tutorial : public platform::Component, public TutorialPanels, public TutorialProgress {
 public:
  static inline Tutorial* Instance = nullptr;
  // World units between the point a world hand is shown for and its fingertip, and of its bob.
  static constexpr float kHandAbove = 5.0f;
  static constexpr float kHandBob = 1.0f;
  static constexpr float kHandBobSeconds = 1.0f;

  // A pointing hand over objects of the world (a WorldHand on it), and the hands pointing at the
  // promote control; each may be absent.
  platform::Handle<WorldHand> HandWorldImage;
  platform::Handle<platform::GameObject> PromoteHand1;
  platform::Handle<platform::GameObject> PromoteHand2;

  // Shows the world hand kHandAbove over `position`, bobbing up by kHandBob and back for ever.
  void ShowWorldHand(platform::Vector3 position);
  // Hides every hand and stops the world hand's bob.
  void HideHand();

 protected:
  void Awake() override;
  void Start() override { StartCoroutine(Run()); }
  void OnDestroy() override;

 private:
  platform::Task Run();

  platform::Tween _handBob;
};

}  // namespace brickvale
