/*
 * Turns pointer calls into button events, raising down and click only as Selectable allows.
 */
#include "platform/ui/Button.h"

namespace platform::ui {

void Button::Press() {
  if (!IsInteractable()) return;
  onPointerDown.Raise();
  onPointerUp.Raise();
  onClick.Raise();
}

void Button::OnPointerDown(const PointerEvent& event) {
  if (!IsInteractable()) return;
  Selectable::OnPointerDown(event);
  onPointerDown.Raise();
}

void Button::OnPointerUp(const PointerEvent& event) {
  // Read before the base class handles the release, so the event follows the earlier state.
  const bool wasHeld = held();
  Selectable::OnPointerUp(event);
  if (wasHeld) onPointerUp.Raise();
}

void Button::OnPointerClick(const PointerEvent& /*event*/) {
  if (TakeClick()) onClick.Raise();
}

}  // namespace platform::ui
