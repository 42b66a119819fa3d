#pragma once

#include "platform/Component.h"

namespace platform::ui {

// Settings for a whole subtree: its alpha multiplies every graphic below (groups below multiply in
// turn); not interactable makes every button and toggle below look and act disabled; not blocking
// lets taps through everything below, to whatever lies under it.
class CanvasGroup final : public Component {
 public:
  float alpha() const { return _alpha; }
  // Clamped to [0, 1]; NaN counts as 0.
  void SetAlpha(float alpha);
  bool interactable() const { return _interactable; }
  void SetInteractable(bool interactable);
  bool blocksRaycasts() const { return _blocksRaycasts; }
  void SetBlocksRaycasts(bool blocks);
  // Ignores the groups above: this one starts afresh.
  bool ignoreParentGroups() const { return _ignoreParentGroups; }
  void SetIgnoreParentGroups(bool ignore);

  // Whether the selectables on `object` may be used: no enabled group on it or above says otherwise
  // (up to a group that ignores its parents).
  static bool AllowsInteraction(const GameObject& object);

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  float _alpha = 1.0f;
  bool _interactable = true;
  bool _blocksRaycasts = true;
  bool _ignoreParentGroups = false;
};

}  // namespace platform::ui
