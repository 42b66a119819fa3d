#pragma once

#include "platform/GameObject.h"
#include "platform/Handle.h"

namespace brickvale {

// The tutorial's panels that the game below it waits on: the first research reminder waits for the
// mission panel to open and close again. The tutorial sets them and publishes itself here while it
// lives; an empty handle is a panel that does not exist yet.
class TutorialPanels {
 public:
  static inline const TutorialPanels* instance = nullptr;

  platform::Handle<platform::GameObject> MissionPanel;

 protected:
  TutorialPanels() = default;
  ~TutorialPanels() = default;
};

}  // namespace brickvale
