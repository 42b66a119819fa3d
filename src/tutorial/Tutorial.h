#pragma once

#include "platform/Component.h"
#include "platform/GameObject.h"
#include "platform/Handle.h"

namespace brickvale {

// The tutorial of the first play. It comes with its own issue; until then it only carries the
// reference the research reminder waits on: the mission panel, which is absent until the panels exist.
class Tutorial : public platform::Component {
 public:
  static inline Tutorial* Instance = nullptr;

  platform::Handle<platform::GameObject> MissionPanel;

 protected:
  void Awake() override { Instance = this; }
  void OnDestroy() override {
    if (Instance == this) Instance = nullptr;
  }
};

}  // namespace brickvale
