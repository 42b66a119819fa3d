/*
 * Sets an object's width and height from the minimum or preferred sizes LayoutElement reports, and
 * registers the fitter with the object's RectTransform.
 */
#include "platform/ui/ContentSizeFitter.h"

#include "platform/GameObject.h"
#include "platform/ui/LayoutElement.h"
#include "platform/ui/RectTransform.h"

namespace platform::ui {

void ContentSizeFitter::SetFit(Fit horizontal, Fit vertical) {
  _horizontal = horizontal;
  _vertical = vertical;
}

void ContentSizeFitter::Awake() {
  RectTransform* rect = GetComponent<RectTransform>();
  if (!rect) rect = &gameObject().AddComponent<RectTransform>();
  // The first fitter takes the slot, and OnDestroy clears it only for its owner.
  if (!rect->_fitter) rect->_fitter = this;
}

void ContentSizeFitter::OnDestroy() {
  if (RectTransform* rect = GetComponent<RectTransform>(); rect && rect->_fitter == this)
    rect->_fitter = nullptr;
}

void ContentSizeFitter::Apply() {
  RectTransform& rect = *GetComponent<RectTransform>();
  // Width is set before height is measured, so a height that depends on the width sees the new
  // one.
  for (int axis = 0; axis < 2; ++axis) {
    const Fit fit = axis == 0 ? _horizontal : _vertical;
    if (fit == Fit::Unconstrained) continue;
    const float size =
        fit == Fit::MinSize ? LayoutElement::MinSize(rect, axis) : LayoutElement::PreferredSize(rect, axis);
    rect.SetSizeWithCurrentAnchors(axis == 0, size);
  }
}

}  // namespace platform::ui
