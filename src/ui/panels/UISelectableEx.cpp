#include "ui/panels/UISelectableEx.h"

namespace tessel::ui {

void UISelectableEx::OnPointerDown(const platform::ui::PointerEvent& event) {
  Selectable::OnPointerDown(event);
  if (!IsInteractable()) return;
  _pressed = true;
  _heldEventData = event;
  OnButtonPress.Raise(ButtonOf(event));
}

void UISelectableEx::OnPointerUp(const platform::ui::PointerEvent& event) {
  Selectable::OnPointerUp(event);
  // A press that was never taken (the button was not interactable) has nothing to release.
  if (!_pressed) return;
  OnButtonRelease.Raise(ButtonOf(event));
  _pressed = false;
  _heldEventData.reset();
}

void UISelectableEx::Update() {
  if (_pressed && _heldEventData) OnButtonHeld.Raise(ButtonOf(*_heldEventData));
}

void UISelectableEx::OnDisable() {
  Selectable::OnDisable();
  _pressed = false;
  _heldEventData.reset();
}

}  // namespace tessel::ui
