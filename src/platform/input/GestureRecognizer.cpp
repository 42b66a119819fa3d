/*
 * Turns raw pointer and wheel events into touch, tap and pinch gestures. Process changes the list
 * of fingers that are down and raises events as they happen; Update, meant to run each frame,
 * repeats the held event and ends a wheel pinch that has come to rest. One pair of fingers pinches
 * at a time, and the wheel runs as a separate pinch with its own state.
 */
#include "platform/input/GestureRecognizer.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <utility>

#include "platform/physics/Collider.h"
#include "platform/physics/Physics.h"
#include "platform/render/Camera.h"

namespace platform {
namespace {

// Timestamps are sums of clock steps: a press of exactly the tap timeout may come out a hair longer.
constexpr double kTimeTolerance = 1e-9;

}  // namespace

GestureRecognizer::GestureRecognizer(GestureEvents& events, uint32_t pickLayers, GestureSettings settings)
    : _events(events), _pickLayers(pickLayers), _settings(settings) {}

void GestureRecognizer::Process(const InputEvent& event) {
  switch (event.type) {
    case InputEvent::Type::PointerDown:
      Down(event);
      break;
    case InputEvent::Type::PointerMove:
      Move(event);
      break;
    case InputEvent::Type::PointerUp:
      Lift(event.fingerId, event.position, event.timestamp, false);
      break;
    case InputEvent::Type::PointerCancel:
      Lift(event.fingerId, event.position, event.timestamp, true);
      break;
    case InputEvent::Type::Wheel:
      Wheel(event);
      break;
  }
}

void GestureRecognizer::Update(double nowSeconds) {
  // By id, not by reference: a listener may cancel touches while we walk them.
  std::vector<int64_t> ids;
  for (const Finger& finger : _fingers) ids.push_back(finger.id);
  for (int64_t id : ids) {
    if (const Finger* finger = Find(id)) {
      _events.OnTouchHeld.Raise(Make(finger->position, finger->startPosition, finger->index));
    }
  }
  // The wheel has no lift, so a quiet spell of wheelPinchEndSeconds since its last turn stands for
  // one.
  if (_wheelPinching && nowSeconds - _lastWheelTime + kTimeTolerance >= _settings.wheelPinchEndSeconds) {
    _wheelPinching = false;
    _events.OnPinchEnd.Raise(Make(_wheelPosition, _wheelStart, -1));
  }
}

void GestureRecognizer::CancelAll() {
  // Newest first: the pinching pair are the two oldest fingers, so the others leave before them
  // and no new pair forms on the way. The loop moves on because Lift removes the finger it is
  // given.
  while (!_fingers.empty()) {
    const Finger& last = _fingers.back();
    Lift(last.id, last.position, last.downTime, true);
  }
  if (_wheelPinching) {
    _wheelPinching = false;
    _events.OnPinchEnd.Raise(Make(_wheelPosition, _wheelStart, -1));
  }
}

void GestureRecognizer::Down(const InputEvent& event) {
  // The platform lost this finger's up: end that touch before the new one begins.
  if (const Finger* stale = Find(event.fingerId)) Lift(stale->id, stale->position, event.timestamp, true);
  // The lowest free index is taken: with fingers 0 and 1 down and 0 lifted, the next finger is 0
  // again.
  int index = 0;
  auto taken = [this](int candidate) {
    return std::any_of(_fingers.begin(), _fingers.end(),
                       [candidate](const Finger& f) { return f.index == candidate; });
  };
  while (taken(index)) ++index;
  _fingers.push_back(Finger{event.fingerId, index, event.position, event.position, event.timestamp, true});
  _events.OnTouchStart.Raise(Make(event.position, event.position, index));
  FormPinch();
}

void GestureRecognizer::Move(const InputEvent& event) {
  Finger* finger = Find(event.fingerId);
  if (!finger) return;
  finger->position = event.position;
  if ((finger->position - finger->startPosition).Magnitude() > _settings.tapSlopPixels) {
    // Stays false for the rest of the touch, so a finger that strays and returns is no longer a
    // tap.
    finger->mayTap = false;
  }
  if (!IsPinching(event.fingerId)) return;
  const float distance = PinchDistance();
  // Measured from the last reported distance, not from the start: fingers going from 200 to 230 to
  // 220 apart report +30, then -10.
  const float change = distance - _pinchDistance;
  if (change == 0.0f) return;
  _pinchDistance = distance;
  Gesture pinch = Make(PinchCentre(), _pinchStart, -1);
  pinch.deltaPinch = change;
  _events.OnPinch.Raise(pinch);
}

// Up and cancel share this path; only an up can become a tap. Listeners hear the pinch end first,
// then the up or cancel, then the tap.
void GestureRecognizer::Lift(int64_t fingerId, Vector2 position, double timestamp, bool cancelled) {
  Finger* found = Find(fingerId);
  if (!found) return;
  found->position = position;
  if ((position - found->startPosition).Magnitude() > _settings.tapSlopPixels) found->mayTap = false;
  // These are taken while the finger is still listed: the erase below invalidates `found`,
  // PinchCentre needs both fingers, and the touch count must include this one.
  const Finger finger = *found;
  const int touchCount = TouchCount();
  std::optional<Gesture> pinchEnd;
  if (IsPinching(fingerId)) {
    pinchEnd = Make(PinchCentre(), _pinchStart, -1);
    _pinching = false;
  }
  std::erase_if(_fingers, [fingerId](const Finger& f) { return f.id == fingerId; });

  if (pinchEnd) _events.OnPinchEnd.Raise(*pinchEnd);
  Gesture gesture = Make(finger.position, finger.startPosition, finger.index);
  gesture.touchCount = touchCount;
  if (cancelled) {
    _events.OnTouchCancel.Raise(gesture);
  } else {
    _events.OnTouchUp.Raise(gesture);
    if (finger.mayTap && timestamp - finger.downTime <= _settings.tapTimeoutSeconds + kTimeTolerance) {
      _events.OnSimpleTap.Raise(gesture);
    }
  }
  // With three fingers down, lifting one of the pair lets the remaining two start a new pinch from
  // their present distance.
  FormPinch();
}

void GestureRecognizer::Wheel(const InputEvent& event) {
  if (event.wheelSteps == 0.0f || !std::isfinite(event.wheelSteps)) return;
  // The start stays put while turns keep coming, and is taken anew after the pinch has ended.
  if (!_wheelPinching) {
    _wheelPinching = true;
    _wheelStart = event.position;
  }
  _lastWheelTime = event.timestamp;
  _wheelPosition = event.position;
  Gesture pinch = Make(event.position, _wheelStart, -1);
  pinch.deltaPinch = event.wheelSteps * _settings.wheelPinchPixelsPerStep;
  _events.OnPinch.Raise(pinch);
}

void GestureRecognizer::FormPinch() {
  if (_pinching || _fingers.size() < 2) return;
  _pinching = true;
  _pinchFingers[0] = _fingers[0].id;
  _pinchFingers[1] = _fingers[1].id;
  // A finger that has pinched does not end as a tap, even if it never moved.
  _fingers[0].mayTap = false;
  _fingers[1].mayTap = false;
  _pinchDistance = PinchDistance();
  _pinchStart = PinchCentre();
}

bool GestureRecognizer::IsPinching(int64_t fingerId) const {
  return _pinching && (fingerId == _pinchFingers[0] || fingerId == _pinchFingers[1]);
}

// Both pinching fingers must be listed, as the lookups are not checked; Lift clears `_pinching`
// when one of them leaves.
Vector2 GestureRecognizer::PinchCentre() const {
  return (Find(_pinchFingers[0])->position + Find(_pinchFingers[1])->position) * 0.5f;
}

float GestureRecognizer::PinchDistance() const {
  return (Find(_pinchFingers[0])->position - Find(_pinchFingers[1])->position).Magnitude();
}

const GestureRecognizer::Finger* GestureRecognizer::Find(int64_t fingerId) const {
  auto it = std::find_if(_fingers.begin(), _fingers.end(),
                         [fingerId](const Finger& f) { return f.id == fingerId; });
  return it == _fingers.end() ? nullptr : &*it;
}

GestureRecognizer::Finger* GestureRecognizer::Find(int64_t fingerId) {
  // as_const picks the const overload; without it this would call itself forever.
  return const_cast<Finger*>(std::as_const(*this).Find(fingerId));
}

// A pick needs a main camera and a non-zero layer mask; otherwise `pickedObject` stays empty.
// Lying over the interface does not clear it, so a listener that cares must look at `isOverGui`
// too.
Gesture GestureRecognizer::Make(Vector2 position, Vector2 startPosition, int fingerIndex) const {
  Gesture gesture;
  gesture.fingerIndex = fingerIndex;
  gesture.position = position;
  gesture.startPosition = startPosition;
  gesture.touchCount = TouchCount();
  if (Camera* camera = Camera::main(); camera && _pickLayers != 0) {
    if (auto hit = Physics::Raycast(camera->ScreenPointToRay(position), Physics::kInfinity, _pickLayers,
                                    Physics::Triggers::Ignore)) {
      gesture.pickedObject = &hit->collider->gameObject();
    }
  }
  gesture.isOverGui = interfaceHitTest && interfaceHitTest(position);
  return gesture;
}

}  // namespace platform
