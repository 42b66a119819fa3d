#pragma once

#include "platform/Event.h"
#include "platform/Handle.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Selectable.h"

namespace platform::ui {

// An on/off switch: a click flips it. Its `graphic` (a check mark, a knob) is shown only while on.
class Toggle : public Selectable {
 public:
  Event<bool> onValueChanged;

  bool isOn() const { return _isOn; }
  // Sets the value; raises onValueChanged when it changed and `notify` is true.
  void SetIsOn(bool on, bool notify = true);
  Graphic* graphic() const { return _graphic.Get(); }
  void SetGraphic(Graphic* graphic);

  void OnPointerClick(const PointerEvent& event) override;

 private:
  void ShowGraphic();

  bool _isOn = false;
  Handle<Graphic> _graphic;
};

}  // namespace platform::ui
