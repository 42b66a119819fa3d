/*
 * Waits one frame in a coroutine, then disables the target if its handle still leads to one.
 */
#include "foundation/DisableAfterStart.h"

#include "platform/TaskWaits.h"

namespace brickvale {

void DisableAfterStart::Start() {
  StartCoroutine(DisableNextFrame());
}

platform::Task DisableAfterStart::DisableNextFrame() {
  co_await platform::NextFrame();
  if (platform::Component* target = component.Get()) target->SetEnabled(false);
}

}  // namespace brickvale
