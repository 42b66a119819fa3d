#pragma once

#include <optional>

#include "platform/Event.h"
#include "platform/ui/PointerHandler.h"
#include "platform/ui/Selectable.h"

namespace tessel::ui {

// A pressable that reports the whole press, not only the click: when it goes down, every frame while
// it is held, and when it is let go. The promote button is one: a press promotes once, holding keeps
// promoting, letting go stops.
class UISelectableEx : public platform::ui::Selectable {
 public:
  enum class PointerButton { Left, Right, Middle };

  platform::Event<PointerButton> OnButtonPress;
  platform::Event<PointerButton> OnButtonRelease;
  platform::Event<PointerButton> OnButtonHeld;

  bool pressed() const { return _pressed; }

  void OnPointerDown(const platform::ui::PointerEvent& event) override;
  void OnPointerUp(const platform::ui::PointerEvent& event) override;

 protected:
  void Update() override;
  void OnDisable() override;

 private:
  // Touches have no buttons: every finger counts as the left button.
  static PointerButton ButtonOf(const platform::ui::PointerEvent&) { return PointerButton::Left; }

  bool _pressed = false;
  std::optional<platform::ui::PointerEvent> _heldEventData;
};

}  // namespace tessel::ui
