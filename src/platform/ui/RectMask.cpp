/*
 * Registers the mask on its object's RectTransform, adding one if needed, and on destruction
 * clears the slot only if this mask holds it.
 */
#include "platform/ui/RectMask.h"

#include "platform/GameObject.h"
#include "platform/ui/RectTransform.h"

namespace platform::ui {

void RectMask::Awake() {
  RectTransform* rect = GetComponent<RectTransform>();
  if (!rect) rect = &gameObject().AddComponent<RectTransform>();
  if (!rect->_mask) rect->_mask = this;
}

void RectMask::OnDestroy() {
  if (RectTransform* rect = GetComponent<RectTransform>(); rect && rect->_mask == this) rect->_mask = nullptr;
}

}  // namespace platform::ui
