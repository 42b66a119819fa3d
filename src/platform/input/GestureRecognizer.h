#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "platform/Vector2.h"
#include "platform/input/GestureEvents.h"
#include "platform/input/InputEvent.h"

namespace platform {

// The thresholds of a GestureRecognizer.
struct GestureSettings {
  double tapTimeoutSeconds = 0.3;         // the longest press that still counts as a tap
  float tapSlopPixels = 24.0f;            // how far a finger may stray from where it went down and still tap
  float wheelPinchPixelsPerStep = 60.0f;  // the pinch one wheel notch stands for
  double wheelPinchEndSeconds = 0.2;      // a wheel pinch ends once the wheel has rested this long
};

// Turns pointer and wheel events into gestures. A plain object: feed it events that carry their own
// timestamps, call Update once a frame after them, and it raises the events of the GestureEvents it
// was given, at once and in order. Fingers get small indexes, the lowest one free. The first two
// fingers down pinch (and never tap); when one of them leaves, the next two fingers down take over.
// Every gesture carries the object under it: the nearest non-trigger collider on the pick layers
// along the ray from Camera::main(). Main thread only.
class GestureRecognizer {
 public:
  GestureRecognizer(GestureEvents& events, uint32_t pickLayers, GestureSettings settings = GestureSettings());

  // Tells whether a screen point lies over an interface element; the UI canvas sets it. Empty: nowhere.
  static inline std::function<bool(Vector2)> interfaceHitTest;

  void Process(const InputEvent& event);
  // Once per frame, after the frame's events: touch held for every finger down, and the end of a
  // wheel pinch that has rested long enough. `nowSeconds` is on the events' clock.
  void Update(double nowSeconds);
  // Ends every touch as cancelled, and any pinch: for when this recognizer stops being fed.
  void CancelAll();
  int TouchCount() const { return static_cast<int>(_fingers.size()); }

 private:
  struct Finger {
    int64_t id = 0;
    int index = 0;
    Vector2 position;
    Vector2 startPosition;
    double downTime = 0.0;
    bool mayTap = true;
  };

  void Down(const InputEvent& event);
  void Move(const InputEvent& event);
  void Lift(int64_t fingerId, Vector2 position, double timestamp, bool cancelled);
  void Wheel(const InputEvent& event);
  void FormPinch();
  bool IsPinching(int64_t fingerId) const;
  Vector2 PinchCentre() const;
  float PinchDistance() const;
  const Finger* Find(int64_t fingerId) const;
  Finger* Find(int64_t fingerId);
  Gesture Make(Vector2 position, Vector2 startPosition, int fingerIndex) const;

  GestureEvents& _events;
  uint32_t _pickLayers;
  GestureSettings _settings;
  std::vector<Finger> _fingers;  // in the order they went down
  bool _pinching = false;
  int64_t _pinchFingers[2] = {0, 0};
  float _pinchDistance = 0.0f;
  Vector2 _pinchStart;
  bool _wheelPinching = false;
  double _lastWheelTime = 0.0;
  Vector2 _wheelStart;
  Vector2 _wheelPosition;
};

}  // namespace platform
