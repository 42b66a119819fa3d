#pragma once

#include <cstdint>

namespace brickvale {

// Whether a panel of the interface is open. The interface writes it; the map reads it, to ignore taps
// while a panel covers the city. It lives below both, since the map and the interface are siblings
// that do not include each other. Main thread only.
class PanelState {
 public:
  static bool SomePanelActive() { return _somePanelActive; }
  // SomePanelActive as it was when this frame began, before any handler of this frame's taps changed
  // it: a tap is judged by the state it arrived in, whatever order its handlers run in.
  static bool SomePanelActiveWhenFrameBegan();

  static void SetSomePanelActive(bool active);
  // No panel open, and no change this frame: for a fresh interface.
  static void Reset();

 private:
  static inline bool _somePanelActive = false;
  static inline bool _activeBeforeChange = false;  // SomePanelActive before its first change in _changedFrame
  static inline int64_t _changedFrame = -1;
};

}  // namespace brickvale
