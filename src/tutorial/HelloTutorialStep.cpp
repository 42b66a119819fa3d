/*
 * Shows two greeting cards in turn and sets its flag only after the second has gone, so a greeting
 * broken off earlier leaves the step unmet unless a car is bought.
 */
#include "tutorial/HelloTutorialStep.h"

#include "platform/TaskWaits.h"
#include "tutorial/BuyCarTutorialStep.h"

namespace brickvale {

platform::Task HelloTutorialStep::PrepareCoroutine() {
  co_await ShowAndWaitGone("Hello!", kHelloTipSeconds);
  co_await platform::WaitForSeconds(MessageInterval);
  co_await ShowAndWaitGone("Let's build a City!");
  _messageShown = true;
}

platform::Task HelloTutorialStep::EndCoroutine() {
  co_await platform::WaitForSeconds(MessageInterval);
}

bool HelloTutorialStep::IsMet() {
  return _messageShown || BuyCarTutorialStep::AnyCarBought();
}

}  // namespace brickvale
