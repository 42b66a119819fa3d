/*
 * Tracks a finger's press and shows the matching look on a target graphic. Pointer events and
 * setters change the flags, state() derives the look from them, and ApplyLook writes it only when
 * it differs from the one shown. Setters that change what a look consists of clear _lookApplied
 * first, or that check would skip the update.
 */
#include "platform/ui/Selectable.h"

#include "platform/GameObject.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Image.h"

namespace platform::ui {

void Selectable::SetInteractable(bool interactable) {
  _interactable = interactable;
  // Interactable again before the finger lifts, it still gives no click for that press.
  if (!interactable) _clickArmed = false;
  ApplyLook();
}

bool Selectable::IsInteractable() const {
  return _interactable && isActiveAndEnabled() && CanvasGroup::AllowsInteraction(gameObject());
}

Selectable::State Selectable::state() const {
  if (!IsInteractable()) return State::Disabled;
  // _pressed survives the finger sliding off, so sliding back on shows the pressed look again.
  return _pressed && _fingerOver ? State::Pressed : State::Normal;
}

Graphic* Selectable::targetGraphic() const {
  return _target.Get();
}

void Selectable::SetTargetGraphic(Graphic* graphic) {
  // Gives the old graphic back a white tint, since ApplyLook will no longer touch it.
  if (Graphic* old = _target.Get(); old && old != graphic) old->SetTint({1.0f, 1.0f, 1.0f, 1.0f});
  _target = graphic;
  _targetSet = true;
  _lookApplied = false;
  ApplyLook();
}

void Selectable::SetTransition(Transition transition) {
  _transition = transition;
  if (Graphic* target = _target.Get(); target && transition != Transition::ColorTint) {
    target->SetTint({1.0f, 1.0f, 1.0f, 1.0f});
  }
  _lookApplied = false;
  ApplyLook();
}

void Selectable::SetColors(Color normal, Color pressed, Color disabled) {
  _normalColor = normal;
  _pressedColor = pressed;
  _disabledColor = disabled;
  _lookApplied = false;
  ApplyLook();
}

void Selectable::SetSprites(std::string normal, std::string pressed, std::string disabled) {
  _normalSprite = std::move(normal);
  _pressedSprite = std::move(pressed);
  _disabledSprite = std::move(disabled);
  _lookApplied = false;
  ApplyLook();
}

void Selectable::OnPointerDown(const PointerEvent& /*event*/) {
  if (!IsInteractable()) return;
  _pressed = true;
  _fingerOver = true;
  _clickArmed = true;
  ApplyLook();
}

void Selectable::OnPointerUp(const PointerEvent& /*event*/) {
  // _clickArmed stays set, because the click is taken separately through TakeClick.
  _pressed = false;
  ApplyLook();
}

void Selectable::OnPointerExit(const PointerEvent& /*event*/) {
  _fingerOver = false;
  ApplyLook();
}

void Selectable::OnPointerEnter(const PointerEvent& /*event*/) {
  _fingerOver = true;
  ApplyLook();
}

bool Selectable::TakeClick() {
  const bool armed = _clickArmed && IsInteractable();
  // Cleared even when the answer is no, so one press yields at most one click.
  _clickArmed = false;
  return armed;
}

void Selectable::Awake() {
  if (!_targetSet) _target = GetComponent<Graphic>();
  _lookApplied = false;
}

void Selectable::OnEnable() {
  _lookApplied = false;
  ApplyLook();
}

void Selectable::OnDisable() {
  _pressed = false;
  _clickArmed = false;
  _lookApplied = false;
  ApplyLook();
}

// Every frame: a CanvasGroup above may have changed whether this can be used.
void Selectable::LateUpdate() {
  ApplyLook();
}

void Selectable::ApplyLook() {
  const State now = state();
  if (_lookApplied && now == _shown) return;
  Graphic* target = _target.Get();
  // Returns before recording the look, so it is still applied once there is a target.
  if (!target) return;
  _shown = now;
  _lookApplied = true;
  if (_transition == Transition::ColorTint) {
    target->SetTint(now == State::Pressed    ? _pressedColor
                    : now == State::Disabled ? _disabledColor
                                             : _normalColor);
  }
  if (_transition == Transition::SpriteSwap) {
    auto* image = dynamic_cast<Image*>(target);
    if (!image) return;
    // Must run before the first swap, while the image still shows its own sprite.
    if (_normalSprite.empty()) _normalSprite = image->sprite();
    const std::string& look = now == State::Pressed    ? _pressedSprite
                              : now == State::Disabled ? _disabledSprite
                                                       : _normalSprite;
    // A look without a sprite falls back to the normal one, which also undoes an earlier swap.
    image->SetSprite(look.empty() ? _normalSprite : look);
  }
}

}  // namespace platform::ui
