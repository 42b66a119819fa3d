#pragma once

#include "platform/Component.h"

namespace brickvale {

// The plain loading sequence of the start-up scene, until the loading screen exists: checks the
// design data, then loads the managers, characters and interface scenes and the saved current city's
// scene, one after the other, and unloads the start-up scenes. Design data that cannot be used stops
// the start with a log line naming the file, the record and the field.
class StartupLoader : public platform::Component {
 public:
  // False when the design data could not be loaded; the game then stays in the start-up scene.
  bool DataReady() const { return _dataReady; }

 protected:
  void Start() override;

 private:
  platform::Task Sequence();
  platform::Task LoadAndWait(int buildIndex);

  bool _dataReady = false;
  bool _stopped = false;  // a scene could not be loaded
};

}  // namespace brickvale
