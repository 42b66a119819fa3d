/*
 * Gives layout groups their shared parts: registration on the object's RectTransform, the list of
 * children to place and the writing of a child's rectangle. A derived Arrange gets its children
 * from LayoutChildren, works out their sizes and passes each to PlaceChild.
 */
#include "platform/ui/LayoutGroup.h"

#include "platform/GameObject.h"
#include "platform/ui/LayoutElement.h"
#include "platform/ui/RectTransform.h"

namespace platform::ui {

float LayoutGroup::FlexibleSize(int /*axis*/) const {
  return 0.0f;
}

void LayoutGroup::Awake() {
  RectTransform* rect = GetComponent<RectTransform>();
  if (!rect) rect = &gameObject().AddComponent<RectTransform>();
  if (!rect->_layoutGroup) rect->_layoutGroup = this;
}

void LayoutGroup::OnDestroy() {
  if (RectTransform* rect = GetComponent<RectTransform>(); rect && rect->_layoutGroup == this) {
    rect->_layoutGroup = nullptr;
  }
}

std::vector<RectTransform*> LayoutGroup::LayoutChildren() const {
  std::vector<RectTransform*> children;
  const GameObject& object = gameObject();
  for (size_t i = 0; i < object.ChildCount(); ++i) {
    RectTransform* rect = object.Child(i).GetComponent<RectTransform>();
    if (rect && LayoutElement::TakesPart(*rect)) children.push_back(rect);
  }
  return children;
}

RectTransform& LayoutGroup::rectTransform() const {
  return *GetComponent<RectTransform>();
}

// Relies on Alignment being declared row by row, three to a row: LowerCenter is 7, so 7 % 3 = 1
// gives 0.5 across and 7 / 3 = 2 gives 1 down.
float LayoutGroup::AlignmentAlong(int axis) const {
  const int index = static_cast<int>(_alignment);
  const int step = axis == 0 ? index % 3 : index / 3;
  return static_cast<float>(step) * 0.5f;
}

void LayoutGroup::PlaceChild(RectTransform& child, Vector2 topLeft, Vector2 size) {
  const Vector2 pivot = child.pivot();
  child._anchorMin = child._anchorMax = {0.0f, 1.0f};
  child._sizeDelta = size;
  // Anchored positions run upward, hence the sign: top 10, height 40 and pivot 0.5 give -(10 + 20)
  // = -30.
  child.SetAnchoredPosition({topLeft.x + pivot.x * size.x, -(topLeft.y + (1.0f - pivot.y) * size.y)});
}

}  // namespace platform::ui
