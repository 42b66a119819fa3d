/*
 * Flips a value on a click and enables the attached graphic to match.
 */
#include "platform/ui/Toggle.h"

namespace platform::ui {

void Toggle::SetIsOn(bool on, bool notify) {
  if (on == _isOn) return;
  _isOn = on;
  // Done before the event, so handlers find the graphic already updated.
  ShowGraphic();
  if (notify) onValueChanged.Raise(on);
}

void Toggle::SetGraphic(Graphic* graphic) {
  _graphic = graphic;
  ShowGraphic();
}

void Toggle::OnPointerClick(const PointerEvent& /*event*/) {
  if (TakeClick()) SetIsOn(!_isOn);
}

void Toggle::ShowGraphic() {
  if (Graphic* graphic = _graphic.Get()) graphic->SetEnabled(_isOn);
}

}  // namespace platform::ui
