#pragma once

#include <string>

#include "tutorial/TutorialStepBase.h"

namespace brickvale {

// What the car, store and house steps share: a pinned instruction, then the camera on the thing to
// buy with the world hand over it until it is bought; afterwards the hands and the instruction go,
// the step's own scene plays, and a closing card says what the purchase brings.
class PointingTutorialStep : public TutorialStepBase {
 public:
  platform::Task PrepareCoroutine() override;
  platform::Task EndCoroutine() override;

 protected:
  struct Script {
    std::string instruction;     // pinned to the top while the player looks for the target
    double pauseAfterPin = 0.0;  // after MessageInterval, before the camera moves
    float viewSize = 15.0f;
    std::string closing;  // "{0} = {1}": what it brings
    double finalPause = 0.0;
  };

  virtual Script Lines() const = 0;
  // The object to point at, readied for the player (the car gets its pace); null when the map has
  // none, and the step then waits for the purchase without pointing.
  virtual platform::Transform* Target() = 0;
  // The step's own part of the ending, between hiding the instruction and the closing card.
  virtual platform::Task Middle() = 0;
};

}  // namespace brickvale
