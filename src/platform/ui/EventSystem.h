#pragma once

#include <vector>

#include "platform/GameObject.h"
#include "platform/Handle.h"
#include "platform/Subscription.h"
#include "platform/Vector2.h"
#include "platform/ui/PointerHandler.h"

namespace platform::ui {

// Routes fingers to the interface. While any canvas is enabled it listens to the shared gestures
// (touch start, held, up, cancel) and tells the gesture recognizer which points are over the
// interface. A finger going down is given to the topmost raycast target under it: the nearest
// handler above that takes presses gets down / up / click, the nearest one that takes drags gets the
// drag once the finger has moved kDragThresholdPixels (which ends the press without a click).
// Handlers are held by object, so one destroyed mid-press is simply dropped. Main thread only.
class EventSystem {
 public:
  // Screen pixels of the 1080-wide reference a finger moves before a press turns into a drag;
  // scaled with the canvas.
  static constexpr float kDragThresholdPixels = 20.0f;

  static EventSystem& Shared();

  // The gesture path calls these; tests may too. `time` in seconds.
  void PointerDown(int fingerIndex, Vector2 position, double time);
  void PointerMove(int fingerIndex, Vector2 position, double time);
  void PointerUp(int fingerIndex, Vector2 position, double time);
  void PointerCancel(int fingerIndex, double time);

  // The object a finger is pressing (or dragging); nullptr when none.
  GameObject* PressedObject(int fingerIndex) const;

 private:
  friend class Canvas;

  struct Finger {
    int index = 0;
    Vector2 pressPosition;
    Vector2 lastPosition;
    Handle<GameObject> press;  // the object whose handler took the press
    Handle<GameObject> drag;   // the object whose handler may take, or has taken, the drag
    bool dragging = false;
    bool over = true;                            // over the pressed object, as of the last move
    float dragThreshold = kDragThresholdPixels;  // screen pixels, scaled with the canvas
  };

  // The canvases call these as they are enabled and disabled.
  void CanvasEnabled();
  void CanvasDisabled();
  Finger* Find(int fingerIndex);
  const Finger* Find(int fingerIndex) const;
  PointerEvent MakeEvent(const Finger& finger, Vector2 position, double time) const;
  static PointerHandler* HandlerOn(GameObject* object, bool drag);
  // The nearest object at or above `object` with a handler of the kind.
  static GameObject* FindHandlerObject(GameObject* object, bool drag);
  static bool IsUnder(GameObject* object, GameObject* ancestor);
  void EndFinger(Finger& finger, Vector2 position, double time, bool lifted);

  std::vector<Finger> _fingers;
  int _canvases = 0;
  std::vector<Subscription> _subscriptions;
};

}  // namespace platform::ui
