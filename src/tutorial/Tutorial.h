#pragma once

#include "platform/Component.h"
#include "progression/TutorialPanels.h"

namespace brickvale {

// The tutorial of the first play. It comes with its own issue; until then it only carries the
// reference the research reminder waits on: the mission panel, which is absent until the panels exist.
class Tutorial : public platform::Component, public TutorialPanels {
 public:
  static inline Tutorial* Instance = nullptr;

 protected:
  void Awake() override {
    Instance = this;
    TutorialPanels::instance = this;
  }
  void OnDestroy() override {
    if (Instance == this) Instance = nullptr;
    if (TutorialPanels::instance == this) TutorialPanels::instance = nullptr;
  }
};

}  // namespace brickvale
