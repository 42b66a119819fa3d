#pragma once

#include "economy/CityManager.h"
#include "economy/GameManager.h"
#include "platform/Component.h"
#include "platform/Task.h"
#include "platform/TaskWaits.h"
#include "progression/PrestidgeManager.h"
#include "progression/TutorialPanels.h"
#include "progression/TutorialProgress.h"

namespace brickvale {

// The tutorial of the first play. Its steps come with their own issue; until then it carries the
// reference the research reminder waits on (the mission panel) and runs the sequence's frame with
// no step in it, so everything that waits for the tutorial to be over sees it end as it starts.
class Tutorial : public platform::Component, public TutorialPanels, public TutorialProgress {
 public:
  static inline Tutorial* Instance = nullptr;

 protected:
  void Awake() override {
    Instance = this;
    TutorialPanels::instance = this;
    TutorialProgress::instance = this;
  }
  void Start() override { StartCoroutine(Run()); }
  void OnDestroy() override {
    if (Instance == this) Instance = nullptr;
    if (TutorialPanels::instance == this) TutorialPanels::instance = nullptr;
    if (TutorialProgress::instance == this) TutorialProgress::instance = nullptr;
  }

 private:
  platform::Task Run() {
    co_await platform::WaitUntil([] { return GameManager::instance != nullptr; });
    co_await platform::NextFrame{};
    const CityManager* cities = CityManager::instance;
    const PrestidgeManager* prestige = PrestidgeManager::instance;
    // Only a first run's first city has a tutorial.
    if (cities && cities->CurrentCity && prestige &&
        (cities->CurrentCityID() != 0 || prestige->Prestiges != 0)) {
      Done = true;
      co_return;
    }
    // The sequence: a frame, then every step not yet met in turn (none so far), then it is over.
    co_await platform::NextFrame{};
    Done = true;
  }
};

}  // namespace brickvale
