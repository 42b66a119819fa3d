#include "world/people/PersonTouch.h"

#include "platform/GameObject.h"
#include "platform/input/GestureEvents.h"
#include "world/people/PersonObject.h"
#include "world/people/WalkingPersonObject.h"

namespace brickvale {

void PersonTouch::OnEnable() {
  _onTouchStart = platform::GestureEvents::Shared().OnTouchStart.Subscribe(&PersonTouch::OnTouchStart);
}

void PersonTouch::OnDisable() {
  _onTouchStart = {};
}

void PersonTouch::OnTouchStart(const platform::Gesture& gesture) {
  // The collider sits on the citizen's root, but a figure's part may be what was picked.
  for (platform::GameObject* at = gesture.pickedObject.Get(); at; at = at->Parent()) {
    if (auto* person = at->GetComponent<PersonObject>()) {
      person->Touch();
      return;
    }
    if (auto* walker = at->GetComponent<WalkingPersonObject>()) {
      walker->Touch();
      return;
    }
  }
}

}  // namespace brickvale
