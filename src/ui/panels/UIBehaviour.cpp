/*
 * Keeps one visible flag beside the object's active state and calls OnShow only when that flag
 * flips. Start, show and hide share it, so whichever of Start and show runs first reports the
 * showing and the other stays silent.
 */
#include "ui/panels/UIBehaviour.h"

#include "platform/GameObject.h"

namespace tessel::ui {

void UIBehaviour::Start() {
  SyncBehaviour::Start();
  OnStart();
  if (!_visible) {
    _visible = true;
    OnShow(true);
  }
}

bool UIBehaviour::show() {
  if (!isActiveAndEnabled() || !gameObject().activeInHierarchy()) gameObject().SetActive(true);
  if (!_visible) {
    _visible = true;
    OnShow(true);
  }
  return true;
}

bool UIBehaviour::hide() {
  if (isActiveAndEnabled() || gameObject().activeInHierarchy()) gameObject().SetActive(false);
  if (_visible) {
    _visible = false;
    OnShow(false);
  }
  return true;
}

bool UIBehaviour::updateLocalization() {
  if (!gameObject().activeInHierarchy()) return false;
  OnUpdateLocalization();
  return true;
}

}  // namespace tessel::ui
