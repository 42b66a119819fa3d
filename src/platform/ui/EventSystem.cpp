/*
 * Turns finger touches into press, click and drag calls on the handlers of the interface. The
 * first enabled canvas subscribes to the shared gestures, and the last one disabled drops the
 * subscriptions and the fingers. A finger picks its press and drag objects once, when it goes
 * down; later moves and the lift go to those objects, whatever lies under the finger by then.
 * Objects are kept as handles and their handlers looked up again for each call, because a handler
 * may destroy objects or change the finger list.
 */
#include "platform/ui/EventSystem.h"

#include "platform/Component.h"
#include "platform/Time.h"
#include "platform/input/GestureEvents.h"
#include "platform/input/GestureRecognizer.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Graphic.h"

namespace platform::ui {

EventSystem& EventSystem::Shared() {
  static EventSystem system;
  return system;
}

void EventSystem::CanvasEnabled() {
  // Counts canvases so that a second one does not subscribe again, which would deliver each touch
  // twice.
  if (_canvases++ > 0) return;
  GestureEvents& gestures = GestureEvents::Shared();
  _subscriptions.push_back(gestures.OnTouchStart.Subscribe(
      [this](const Gesture& g) { PointerDown(g.fingerIndex, g.position, Time::unscaledTime()); }));
  _subscriptions.push_back(gestures.OnTouchHeld.Subscribe(
      [this](const Gesture& g) { PointerMove(g.fingerIndex, g.position, Time::unscaledTime()); }));
  _subscriptions.push_back(gestures.OnTouchUp.Subscribe(
      [this](const Gesture& g) { PointerUp(g.fingerIndex, g.position, Time::unscaledTime()); }));
  _subscriptions.push_back(gestures.OnTouchCancel.Subscribe(
      [this](const Gesture& g) { PointerCancel(g.fingerIndex, Time::unscaledTime()); }));
  GestureRecognizer::interfaceHitTest = [](Vector2 point) { return Canvas::IsPointerOverInterface(point); };
}

void EventSystem::CanvasDisabled() {
  // The zero check keeps an unmatched call from taking the count below zero.
  if (_canvases == 0 || --_canvases > 0) return;
  _subscriptions.clear();
  GestureRecognizer::interfaceHitTest = nullptr;
  // The handlers are going with their canvases; nobody is told.
  _fingers.clear();
}

EventSystem::Finger* EventSystem::Find(int fingerIndex) {
  for (Finger& finger : _fingers) {
    if (finger.index == fingerIndex) return &finger;
  }
  return nullptr;
}

const EventSystem::Finger* EventSystem::Find(int fingerIndex) const {
  for (const Finger& finger : _fingers) {
    if (finger.index == fingerIndex) return &finger;
  }
  return nullptr;
}

PointerEvent EventSystem::MakeEvent(const Finger& finger, Vector2 position, double time) const {
  PointerEvent event;
  event.fingerIndex = finger.index;
  event.position = position;
  event.pressPosition = finger.pressPosition;
  // Measured from the finger's stored position, so callers build the event before they update
  // lastPosition: from (100, 200) to (103, 196) gives (3, -4).
  event.delta = position - finger.lastPosition;
  event.time = time;
  return event;
}

// Returns the first enabled component on the object that handles the asked kind. One that handles
// only the other kind is passed over, so a press and a drag handler can share an object.
PointerHandler* EventSystem::HandlerOn(GameObject* object, bool drag) {
  if (!object) return nullptr;
  for (size_t i = 0; i < object->ComponentCount(); ++i) {
    Component& component = object->ComponentAt(i);
    if (!component.isActiveAndEnabled()) continue;
    auto* handler = dynamic_cast<PointerHandler*>(&component);
    if (handler && (drag ? handler->HandlesDrag() : handler->HandlesPress())) return handler;
  }
  return nullptr;
}

// Press and drag are searched for separately, so a finger on a button inside a scrolling list can
// press the button and drag the list.
GameObject* EventSystem::FindHandlerObject(GameObject* object, bool drag) {
  for (GameObject* at = object; at; at = at->Parent()) {
    if (HandlerOn(at, drag)) return at;
  }
  return nullptr;
}

// An object counts as under itself.
bool EventSystem::IsUnder(GameObject* object, GameObject* ancestor) {
  for (GameObject* at = object; at; at = at->Parent()) {
    if (at == ancestor) return true;
  }
  return false;
}

void EventSystem::PointerDown(int fingerIndex, Vector2 position, double time) {
  // A finger that goes down again without having come up lost its lift somewhere.
  if (Find(fingerIndex)) PointerCancel(fingerIndex, time);
  Finger finger;
  finger.index = fingerIndex;
  finger.pressPosition = position;
  finger.lastPosition = position;
  GameObject* pressed = nullptr;
  GameObject* dragged = nullptr;
  // A finger that hits nothing is still recorded, with both handles empty, so its later moves and
  // lift do nothing.
  if (Graphic* hit = Canvas::RaycastAll(position)) {
    pressed = FindHandlerObject(&hit->gameObject(), false);
    dragged = FindHandlerObject(&hit->gameObject(), true);
    // At a scale factor of 1.5 the threshold is 20 * 1.5 = 30 screen pixels.
    if (Canvas* canvas = hit->canvas()) finger.dragThreshold = kDragThresholdPixels * canvas->scaleFactor();
  }
  finger.press = pressed;
  finger.drag = dragged;
  _fingers.push_back(finger);

  // Handlers may destroy or disable anything, this system's fingers included: look again after each.
  const PointerEvent event = MakeEvent(finger, position, time);
  // Reads the local copy, as the entry in _fingers may already be gone. The drag handler hears of
  // the finger before the press handler does.
  if (PointerHandler* handler = HandlerOn(finger.drag.Get(), true)) handler->OnInitializeDrag(event);
  if (PointerHandler* handler = HandlerOn(finger.press.Get(), false)) handler->OnPointerDown(event);
}

void EventSystem::PointerMove(int fingerIndex, Vector2 position, double time) {
  Finger* finger = Find(fingerIndex);
  if (!finger) return;
  const PointerEvent event = MakeEvent(*finger, position, time);
  // Stored before any handler runs, since the pointer into _fingers may dangle afterwards.
  finger->lastPosition = position;

  if (finger->dragging) {
    if (PointerHandler* handler = HandlerOn(finger->drag.Get(), true)) handler->OnDrag(event);
    return;
  }
  // Straight-line distance from where the finger went down, not the path travelled; reaching the
  // threshold exactly is enough.
  const bool pastThreshold = (position - finger->pressPosition).Magnitude() >= finger->dragThreshold;
  if (finger->drag && pastThreshold) {
    // The drag takes the finger over: the press ends without a click.
    finger->dragging = true;
    // Copied out because OnPointerUp may change _fingers and leave the finger pointer dangling.
    // The state is also updated first, so a handler that calls back in finds the drag already
    // begun.
    const Handle<GameObject> press = finger->press;
    const Handle<GameObject> drag = finger->drag;
    finger->press.Reset();
    if (PointerHandler* handler = HandlerOn(press.Get(), false)) handler->OnPointerUp(event);
    if (PointerHandler* handler = HandlerOn(drag.Get(), true)) handler->OnBeginDrag(event);
    // The same move is also delivered as the first OnDrag, so the distance covered in it is not
    // lost. The handler is looked up afresh in case OnBeginDrag destroyed it.
    if (PointerHandler* handler = HandlerOn(drag.Get(), true)) handler->OnDrag(event);
    return;
  }
  GameObject* pressed = finger->press.Get();
  if (!pressed) return;
  Graphic* hit = Canvas::RaycastAll(position);
  const bool over = hit && IsUnder(&hit->gameObject(), pressed);
  // Only a change is reported. A finger starts out as over its object, so the first call can be an
  // exit but not an enter.
  if (over == finger->over) return;
  finger->over = over;
  if (PointerHandler* handler = HandlerOn(pressed, false)) {
    if (over) {
      handler->OnPointerEnter(event);
    } else {
      handler->OnPointerExit(event);
    }
  }
}

void EventSystem::PointerUp(int fingerIndex, Vector2 position, double time) {
  Finger* finger = Find(fingerIndex);
  if (!finger) return;
  EndFinger(*finger, position, time, true);
}

void EventSystem::PointerCancel(int fingerIndex, double time) {
  Finger* finger = Find(fingerIndex);
  if (!finger) return;
  // The last known position makes the event's delta zero, and lifted = false rules out a click.
  EndFinger(*finger, finger->lastPosition, time, false);
}

void EventSystem::EndFinger(Finger& ending, Vector2 position, double time, bool lifted) {
  // Off the list first, so whatever the handlers do cannot reach this finger again.
  const Finger finger = ending;
  // The copy above is needed because `ending` refers to an element that this erases.
  std::erase_if(_fingers, [&](const Finger& f) { return f.index == finger.index; });
  const PointerEvent event = MakeEvent(finger, position, time);

  if (finger.dragging) {
    // A cancelled drag ends through the same call as a lifted one, so a handler can clean up in
    // one place.
    if (PointerHandler* handler = HandlerOn(finger.drag.Get(), true)) handler->OnEndDrag(event);
    return;
  }
  GameObject* pressed = finger.press.Get();
  if (!pressed) return;
  bool over = false;
  if (lifted) {
    Graphic* hit = Canvas::RaycastAll(position);
    // A click needs the lift to land on the pressed object or a descendant; the answer is taken
    // before OnPointerUp can change what is there.
    over = hit && IsUnder(&hit->gameObject(), pressed);
  }
  if (PointerHandler* handler = HandlerOn(pressed, false)) handler->OnPointerUp(event);
  if (!over) return;
  // Goes through the handle again: OnPointerUp may have destroyed the object, and then there is no
  // click.
  if (PointerHandler* handler = HandlerOn(finger.press.Get(), false)) handler->OnPointerClick(event);
}

GameObject* EventSystem::PressedObject(int fingerIndex) const {
  const Finger* finger = Find(fingerIndex);
  if (!finger) return nullptr;
  // Once dragging, the press handle has been reset, so the drag object is the one to report.
  return finger->dragging ? finger->drag.Get() : finger->press.Get();
}

}  // namespace platform::ui
