/*
 * Keeps the settings a group applies to its subtree, registers the group with its object's
 * RectTransform, and walks up the parents to decide whether an object may be used.
 */
#include "platform/ui/CanvasGroup.h"

#include <algorithm>

#include "platform/GameObject.h"
#include "platform/ui/RectTransform.h"

namespace platform::ui {

void CanvasGroup::SetAlpha(float alpha) {
  // A comparison with NaN is false, so NaN takes the 0 branch.
  _alpha = alpha > 0.0f ? std::min(alpha, 1.0f) : 0.0f;
}
void CanvasGroup::SetInteractable(bool interactable) {
  _interactable = interactable;
}
void CanvasGroup::SetBlocksRaycasts(bool blocks) {
  _blocksRaycasts = blocks;
}
void CanvasGroup::SetIgnoreParentGroups(bool ignore) {
  _ignoreParentGroups = ignore;
}

bool CanvasGroup::AllowsInteraction(const GameObject& object) {
  for (const GameObject* at = &object; at; at = at->Parent()) {
    for (CanvasGroup* group : at->GetComponents<CanvasGroup>()) {
      // A disabled group neither forbids nor ends the walk, even if it ignores its parents.
      if (!group->isActiveAndEnabled()) continue;
      if (!group->_interactable) return false;
      if (group->_ignoreParentGroups) return true;
    }
  }
  return true;
}

void CanvasGroup::Awake() {
  RectTransform* rect = GetComponent<RectTransform>();
  if (!rect) rect = &gameObject().AddComponent<RectTransform>();
  // The first group keeps the slot; a second one leaves it alone.
  if (!rect->_group) rect->_group = this;
}

void CanvasGroup::OnDestroy() {
  if (RectTransform* rect = GetComponent<RectTransform>(); rect && rect->_group == this)
    rect->_group = nullptr;
}

}  // namespace platform::ui
