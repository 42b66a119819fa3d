/*
 * Plays the two scripted halves of a step that points at one object: the preparation pins an
 * instruction, then aims the camera and the hand, and the ending clears both before the derived
 * step's own scene and the closing card.
 */
#include "tutorial/PointingTutorialStep.h"

#include "platform/TaskWaits.h"
#include "platform/Transform.h"
#include "tutorial/Tutorial.h"

namespace brickvale {

platform::Task PointingTutorialStep::PrepareCoroutine() {
  const Script script = Lines();
  co_await ShowMessage(script.instruction, CloseAction::PinToTop);
  co_await WaitPinned();
  co_await platform::WaitForSeconds(MessageInterval);
  if (script.pauseAfterPin > 0.0) co_await platform::WaitForSeconds(script.pauseAfterPin);
  // Target() is called only after the card is pinned and the pauses are over, so whatever a
  // derived step does to ready its object happens just before the camera arrives.
  if (platform::Transform* target = Target()) {
    LockCamera(*target, script.viewSize);
    if (Tutorial* tutorial = Owner()) tutorial->ShowWorldHand(target->Position());
  }
}

platform::Task PointingTutorialStep::EndCoroutine() {
  const Script script = Lines();
  if (Tutorial* tutorial = Owner()) tutorial->HideHand();
  co_await HideMessageAndWait();
  co_await Middle();
  co_await ShowAndWaitGone(script.closing);
  co_await platform::WaitForSeconds(script.finalPause);
}

}  // namespace brickvale
