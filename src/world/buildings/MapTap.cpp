/*
 * Decides whether a tap belongs to a map object by climbing the parents of whatever the finger
 * picked, after turning away taps over the interface or made while a panel was open.
 */
#include "world/buildings/MapTap.h"

#include "foundation/PanelState.h"

namespace brickvale {

bool MapTap::IsUnder(const platform::GameObject& object, const platform::GameObject& ancestor) {
  for (const platform::GameObject* at = &object; at; at = at->Parent()) {
    if (at == &ancestor) return true;
  }
  return false;
}

bool MapTap::IsFor(const platform::Gesture& gesture, const platform::GameObject& own) {
  if (PanelState::SomePanelActiveWhenFrameBegan() || gesture.isOverGui) return false;
  const platform::GameObject* picked = gesture.pickedObject.Get();
  return picked && IsUnder(*picked, own);
}

}  // namespace brickvale
