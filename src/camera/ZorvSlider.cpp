/*
 * Passes the bar's value straight to the foreground image, which holds the only copy of it.
 */
#include "camera/ZorvSlider.h"

namespace brickvale {

void ZorvSlider::SetValue(float value) {
  if (platform::ui::Image* image = _foreground.Get()) image->SetFillAmount(value);
}

float ZorvSlider::value() const {
  const platform::ui::Image* image = _foreground.Get();
  return image ? image->fillAmount() : 0.0f;
}

}  // namespace brickvale
