/*
 * Answers, for one rectangle and one axis, how small it may get, how large it wants to be and how
 * much spare room it claims. Each query tries its sources in order and takes the first that has a
 * value: an enabled LayoutElement, then an enabled LayoutGroup, and for the preferred size also an
 * enabled Graphic. A linear group that controls its children answers by asking these same
 * functions about them, so one query can run down a tree of nested groups.
 */
#include "platform/ui/LayoutElement.h"

#include <algorithm>

#include "platform/GameObject.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/LayoutGroup.h"
#include "platform/ui/RectTransform.h"

namespace platform::ui {
namespace {

// A disabled element counts as absent, so callers fall through to the group or the graphic.
const LayoutElement* ElementOf(const LayoutElement* element) {
  return element && element->isActiveAndEnabled() ? element : nullptr;
}

float Pick(float width, float height, int axis) {
  return axis == 0 ? width : height;
}

}  // namespace

void LayoutElement::SetMinSize(float width, float height) {
  _minWidth = width;
  _minHeight = height;
}

void LayoutElement::SetPreferredSize(float width, float height) {
  _preferredWidth = width;
  _preferredHeight = height;
}

void LayoutElement::SetFlexibleSize(float width, float height) {
  _flexibleWidth = width;
  _flexibleHeight = height;
}

float LayoutElement::MinSize(const RectTransform& rect, int axis) {
  if (const LayoutElement* e = ElementOf(rect._layoutElement)) {
    const float value = Pick(e->_minWidth, e->_minHeight, axis);
    // Zero counts as set: a minimum of 0 here hides a larger one from the group.
    if (value >= 0.0f) return value;
  }
  if (const LayoutGroup* group = rect._layoutGroup; group && group->isActiveAndEnabled())
    return group->MinSize(axis);
  return 0.0f;
}

float LayoutElement::PreferredSize(const RectTransform& rect, int axis) {
  const float min = MinSize(rect, axis);
  if (const LayoutElement* e = ElementOf(rect._layoutElement)) {
    const float value = Pick(e->_preferredWidth, e->_preferredHeight, axis);
    // The minimum wins over a smaller preferred size: minimum 50 with preferred 30 gives 50.
    if (value >= 0.0f) return std::max(min, value);
  }
  if (const LayoutGroup* group = rect._layoutGroup; group && group->isActiveAndEnabled()) {
    return std::max(min, group->PreferredSize(axis));
  }
  if (const Graphic* graphic = rect._graphic; graphic && graphic->isActiveAndEnabled()) {
    return std::max(min, axis == 0 ? graphic->preferredWidth() : graphic->preferredHeight());
  }
  return min;
}

float LayoutElement::FlexibleSize(const RectTransform& rect, int axis) {
  if (const LayoutElement* e = ElementOf(rect._layoutElement)) {
    const float value = Pick(e->_flexibleWidth, e->_flexibleHeight, axis);
    if (value >= 0.0f) return value;
  }
  if (const LayoutGroup* group = rect._layoutGroup; group && group->isActiveAndEnabled()) {
    return group->FlexibleSize(axis);
  }
  return 0.0f;
}

bool LayoutElement::TakesPart(const RectTransform& rect) {
  if (!rect.gameObject().activeInHierarchy()) return false;
  const LayoutElement* e = ElementOf(rect._layoutElement);
  return !(e && e->_ignoreLayout);
}

void LayoutElement::Awake() {
  RectTransform* rect = GetComponent<RectTransform>();
  if (!rect) rect = &gameObject().AddComponent<RectTransform>();
  // The first element to wake keeps the slot; a second one on the same object is not consulted.
  if (!rect->_layoutElement) rect->_layoutElement = this;
}

void LayoutElement::OnDestroy() {
  // A duplicate that never got the slot must not clear it for the one in use.
  if (RectTransform* rect = GetComponent<RectTransform>(); rect && rect->_layoutElement == this) {
    rect->_layoutElement = nullptr;
  }
}

}  // namespace platform::ui
