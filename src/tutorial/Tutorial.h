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

// The tutorial of the first play. It comes with its own issue; until then it carries the reference
// the research reminder waits on (the mission panel) and says when it is over: at once outside a
// first run's first city, else once its sequence has run, which has no steps yet.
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
    co_await platform::NextFrame();
    const CityManager* cities = CityManager::instance;
    const bool firstRun = cities && cities->CurrentCity && cities->CurrentCityID() == 0 &&
                          PrestidgeManager::instance && PrestidgeManager::instance->Prestiges == 0;
    if (firstRun) co_await platform::NextFrame();  // the sequence starts a frame later
    Done = true;
  }
};

}  // namespace brickvale
