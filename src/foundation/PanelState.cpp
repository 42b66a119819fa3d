/*
 * Keeps the panel flag along with its value from before the latest changed frame's first change.
 */
#include "foundation/PanelState.h"

#include "platform/Time.h"

namespace brickvale {

bool PanelState::SomePanelActiveWhenFrameBegan() {
  return _changedFrame == platform::Time::frameCount() ? _activeBeforeChange : _somePanelActive;
}

void PanelState::SetSomePanelActive(bool active) {
  const int64_t frame = platform::Time::frameCount();
  // Later changes in the same frame skip this, so opening then closing still reports the state the
  // frame began with.
  if (_changedFrame != frame) {
    _activeBeforeChange = _somePanelActive;
    _changedFrame = frame;
  }
  _somePanelActive = active;
}

void PanelState::Reset() {
  _somePanelActive = false;
  _activeBeforeChange = false;
  _changedFrame = -1;
}

}  // namespace brickvale
