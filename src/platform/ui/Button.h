#pragma once

#include "platform/Event.h"
#include "platform/ui/Selectable.h"

namespace platform::ui {

// A pressable: raises onPointerDown when a finger goes down on it, onPointerUp when that finger is
// lifted (or the press is cancelled, or a scroll view takes the finger over), and onClick after
// onPointerUp when the finger was lifted over it. Nothing is raised while it is not interactable.
class Button : public Selectable {
 public:
  Event<> onPointerDown;
  Event<> onPointerUp;
  Event<> onClick;

  // Clicks it as a finger would, if it is interactable: down, up, click. For code that presses a
  // button on the player's behalf; scripts go through `press NAME` and the real input path.
  void Press();

  void OnPointerDown(const PointerEvent& event) override;
  void OnPointerUp(const PointerEvent& event) override;
  void OnPointerClick(const PointerEvent& event) override;
};

}  // namespace platform::ui
