#pragma once

#include <string>

#include "platform/Color.h"
#include "platform/Component.h"
#include "platform/Handle.h"
#include "platform/ui/PointerHandler.h"

namespace platform::ui {

class Graphic;

// The base of what a finger presses: a button, a toggle. It shows one of three looks, on its
// target graphic: normal, pressed (while a finger holds it) and disabled (not interactable itself,
// or under a CanvasGroup that is not). A look is a colour tint, a sprite swap, or both.
class Selectable : public Component, public PointerHandler {
 public:
  enum class State { Normal, Pressed, Disabled };
  enum class Transition { None, ColorTint, SpriteSwap };

  bool interactable() const { return _interactable; }
  void SetInteractable(bool interactable);
  // Usable now: interactable, active and enabled, and every CanvasGroup above allows it.
  bool IsInteractable() const;
  State state() const;

  // The graphic that shows the look; defaults to an Image on the same object.
  Graphic* targetGraphic() const;
  void SetTargetGraphic(Graphic* graphic);

  Transition transition() const { return _transition; }
  void SetTransition(Transition transition);
  // ColorTint: the tint of each look (multiplied with the graphic's own colour).
  void SetColors(Color normal, Color pressed, Color disabled);
  // SpriteSwap: the target Image's sprite in each look; "" keeps the normal one.
  void SetSprites(std::string normal, std::string pressed, std::string disabled);

  bool HandlesPress() const override { return true; }
  void OnPointerDown(const PointerEvent& event) override;
  void OnPointerUp(const PointerEvent& event) override;
  void OnPointerExit(const PointerEvent& event) override;
  void OnPointerEnter(const PointerEvent& event) override;

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void LateUpdate() override;

  // Shows the look of the current state; called whenever it may have changed.
  void ApplyLook();
  // A finger that went down on it is still down (over it or not).
  bool held() const { return _pressed; }
  // Whether a click may follow: a finger went down while this was interactable, and it still is.
  // Taken once.
  bool TakeClick();

 private:
  bool _interactable = true;
  bool _pressed = false;
  bool _clickArmed = false;
  bool _fingerOver = false;
  Handle<Graphic> _target;
  bool _targetSet = false;  // chosen by the caller, so Awake keeps it
  Transition _transition = Transition::ColorTint;
  Color _normalColor{1.0f, 1.0f, 1.0f, 1.0f};
  Color _pressedColor{0.78f, 0.78f, 0.78f, 1.0f};
  Color _disabledColor{0.78f, 0.78f, 0.78f, 0.5f};
  std::string _normalSprite;
  std::string _pressedSprite;
  std::string _disabledSprite;
  State _shown = State::Normal;
  bool _lookApplied = false;
};

}  // namespace platform::ui
