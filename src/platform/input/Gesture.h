#pragma once

#include "platform/GameObject.h"
#include "platform/Handle.h"
#include "platform/Vector2.h"

namespace platform {

// What a gesture event tells its listeners.
struct Gesture {
  int fingerIndex = -1;             // 0 for the first finger down, 1 for the next...; -1 for a pinch
  Vector2 position;                 // pixels, origin at the bottom left
  Vector2 startPosition;            // where the finger went down, or where the pinch began
  float deltaPinch = 0.0f;          // pinch: change of the fingers' distance in pixels, + when spreading
  int touchCount = 0;               // fingers on the screen, this one included
  Handle<GameObject> pickedObject;  // the object of the nearest collider on the pick layers under `position`
  bool isOverGui = false;           // `position` lies over an interface element
};

}  // namespace platform
