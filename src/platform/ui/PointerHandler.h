#pragma once

#include "platform/Vector2.h"

namespace platform::ui {

// A finger as the interface sees it; positions in screen pixels, origin bottom-left.
struct PointerEvent {
  int fingerIndex = 0;
  Vector2 position;
  Vector2 pressPosition;  // where the finger went down
  Vector2 delta;          // moved since the last event of this finger
  double time = 0.0;      // unscaled game time of the event, seconds
};

// What an interface component does with fingers: a component that also derives from this class
// gets them, with no registration. The EventSystem finds handlers by walking up from the graphic
// under the finger: the nearest one that HandlesPress gets down, up and click; the
// nearest one that HandlesDrag gets the drag once the finger has moved past the drag threshold,
// which ends the press without a click. Every call is on the main thread, inside the frame.
class PointerHandler {
 public:
  virtual ~PointerHandler() = default;

  virtual bool HandlesPress() const { return false; }
  virtual bool HandlesDrag() const { return false; }

  virtual void OnPointerDown(const PointerEvent& /*event*/) {}
  // The press ended, by lifting, cancelling or a drag taking over; a click follows only on a lift
  // over the pressed object.
  virtual void OnPointerUp(const PointerEvent& /*event*/) {}
  virtual void OnPointerClick(const PointerEvent& /*event*/) {}
  // The pressing finger left or came back over the pressed object.
  virtual void OnPointerExit(const PointerEvent& /*event*/) {}
  virtual void OnPointerEnter(const PointerEvent& /*event*/) {}

  // To the drag handler when a finger goes down over it, before any drag: a scroll view stops here.
  virtual void OnInitializeDrag(const PointerEvent& /*event*/) {}
  virtual void OnBeginDrag(const PointerEvent& /*event*/) {}
  virtual void OnDrag(const PointerEvent& /*event*/) {}
  virtual void OnEndDrag(const PointerEvent& /*event*/) {}
};

}  // namespace platform::ui
